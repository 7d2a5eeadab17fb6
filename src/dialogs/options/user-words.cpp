/*
 * Edits a word list in memory by assigning changed copies back to an observable property, and
 * touches the file only when read at the start and in save(). Two flags decide what save() does.
 */
#include "dialogs/options/user-words.h"

#include "dialogs/options/file-errors.h"
#include "dialogs/options/reorder.h"
#include "language/word-file.h"

namespace koralu {

UserWords::UserWords(Path file) : file_(std::move(file)) {
    if (auto stored = read_word_file(file_)) {
        words_ = *std::move(stored);
        readable_ = true;
    }
}

bool UserWords::add(const std::string& word) {
    const auto folded = [](const std::string& text) { return string_lower(string_make_valid(text)); };
    if (std::ranges::count(words_(), folded(word), folded) > 0)
        return false;
    auto more = words_();
    more.push_back(word);
    words_ = std::move(more);
    modified_ = true;
    return true;
}

void UserWords::remove(int index) {
    auto fewer = words_();
    fewer.erase(fewer.begin() + index);
    words_ = std::move(fewer);
    modified_ = true;
}

void UserWords::move(int from, int to) {
    words_ = reordered(words_(), from, to);
}

void UserWords::save(Gtk::Window* parent) const {
    if (!modified_)
        return;
    // After a failed read the list began empty, so writing it would replace the file's words with
    // just the new ones.
    if (!readable_)
        tell_could_not_open(parent, file_);
    else if (!write_user_word_file(file_, words_()))
        tell_could_not_create(parent, file_);
}

} // namespace koralu
