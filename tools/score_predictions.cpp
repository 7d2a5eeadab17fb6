// Scores a word list on a text: the share of its words, of three letters or more, that are among the first five
// predictions once their first three letters are typed. It prints that share, and the share that a list ordered by
// the text's own frequencies reaches, which is as far as any list can go.
//
// The text comes one word a line, in lower case, as tools/score_word_lists.py writes it.
#include "base/text.h"
#include "language/word-file.h"
#include "language/word-index.h"

#include <glib.h>

#include <fstream>
#include <iostream>
#include <map>
#include <unordered_map>

using namespace koralu;

namespace {

constexpr std::size_t TYPED = 3;
constexpr std::size_t SHOWN = 5;

std::string first_letters(const std::string& word) {
    const char* end = g_utf8_offset_to_pointer(word.c_str(), TYPED);
    return {word.c_str(), end};
}

// How many of the words are among the first predictions of the list.
std::size_t predicted(const std::vector<std::string>& list, const std::vector<std::string>& words) {
    const WordIndex index(list);
    std::unordered_map<std::string, std::vector<std::string>> shown;
    std::size_t hits = 0;
    for (const std::string& word : words) {
        const std::string typed = first_letters(word);
        auto [offers, is_new] = shown.try_emplace(typed);
        if (is_new) {
            std::vector<std::string> found;
            index.search(typed, found);
            found.resize(std::min(found.size(), SHOWN));
            for (std::string& offer : found)
                offer = string_lower(offer);
            offers->second = std::move(found);
        }
        hits += std::ranges::find(offers->second, word) != offers->second.end();
    }
    return hits;
}

std::vector<std::string> by_frequency(const std::vector<std::string>& words) {
    std::map<std::string, std::size_t> counts;
    for (const std::string& word : words)
        ++counts[word];
    std::vector<std::string> list;
    for (const auto& [word, count] : counts)
        list.push_back(word);
    std::ranges::stable_sort(list, std::greater{}, [&](const std::string& word) { return counts[word]; });
    return list;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: score-predictions LIST TEXT\n";
        return EXIT_FAILURE;
    }
    const auto list = read_word_file(argv[1]);
    std::ifstream text(argv[2]);
    if (!list || !text) {
        std::cerr << "Cannot read " << (list ? argv[2] : argv[1]) << '\n';
        return EXIT_FAILURE;
    }
    std::vector<std::string> words;
    for (std::string word; std::getline(text, word);)
        if (g_utf8_validate(word.c_str(), -1, nullptr) && g_utf8_strlen(word.c_str(), -1) >= glong{TYPED})
            words.push_back(string_lower(word));
    if (words.empty()) {
        std::cerr << "No words in " << argv[2] << '\n';
        return EXIT_FAILURE;
    }
    const double share = double(predicted(*list, words)) / double(words.size());
    const double limit = double(predicted(by_frequency(words), words)) / double(words.size());
    std::cout << words.size() << '\t' << share << '\t' << limit << '\n';
}
