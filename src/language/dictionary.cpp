#include "language/dictionary.h"

#include "base/paths.h"
#include "base/text.h"
#include "language/word-file.h"

namespace koralu {
namespace {

// In bytes. Completing a shorter word would save nothing.
constexpr std::size_t SHORTEST_WORD = 3;

void append_words(const Path& file, std::vector<std::string>& words) {
    for (const std::string& line : read_word_file(file).value_or(std::vector<std::string>{}))
        if (line.size() >= SHORTEST_WORD)
            words.push_back(string_make_valid(line));
}

std::vector<std::string> with_first(const std::string& word, std::vector<std::string> words) {
    words.insert(words.begin(), word);
    return words;
}

} // namespace

void Dictionary::load(I18nLang lang, const Path& user_file) {
    user_file_ = user_file;
    added_ = loaded_ = {};

    // The user's few words are read here, so that one added during the load is neither lost nor listed twice.
    std::vector<std::string> words;
    append_words(user_file, words);
    job_.start(
        [words = std::move(words), file = util_data_filename("dicts") / enum_code(lang)](std::stop_token) mutable {
            append_words(file, words);
            return WordIndex(std::move(words));
        },
        [this](WordIndex index) {
            loaded_ = std::move(index);
            reloaded.emit();
        });
    reloaded.emit();
}

void Dictionary::add(const std::string& word) {
    const std::string valid = string_make_valid(word);
    if (holds(search(valid), valid))
        return;
    // During a load the file's words are not yet searched, and the load brings them.
    const auto stored = read_word_file(user_file_);
    if (stored && holds(*stored, valid))
        return;
    added_ = WordIndex(with_first(valid, added_.words()));
    if (!stored || !write_user_word_file(user_file_, with_first(word, *stored)))
        g_warning("The new word was not saved in %s", user_file_.c_str());
}

bool Dictionary::holds(const std::vector<std::string>& words, const std::string& word) {
    const std::string lower = string_lower(word);
    return std::ranges::any_of(words, [&](const std::string& each) { return string_lower(each) == lower; });
}

std::vector<std::string> Dictionary::search(const std::string& text) const {
    std::vector<std::string> found;
    added_.search(text, found);
    loaded_.search(text, found);
    return found;
}

} // namespace koralu
