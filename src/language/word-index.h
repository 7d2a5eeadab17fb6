// A fixed list of words that finds those which a text begins, as `g_str_match_string` would, without reading them all,
// and which takes е for ё as it takes a plain letter for an accented one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace koralu {

class WordIndex {
public:
    WordIndex() = default;
    // Folding a language's words takes a noticeable time. They must be valid UTF-8.
    explicit WordIndex(std::vector<std::string> words);

    const std::vector<std::string>& words() const { return words_; }

    // Appends, in the order of the list, each word in which every token of the text begins some token.
    void search(const std::string& text, std::vector<std::string>& found) const;

private:
    struct Token {
        std::string folded;
        std::uint32_t word;
    };

    // The places of the words with a token that begins so, ascending.
    std::vector<std::uint32_t> starting_with(const std::string& prefix) const;

    std::vector<std::string> words_;
    std::vector<Token> tokens_; // Sorted, so that those with one prefix stand together.
};

// The words of a text, parted by blanks, as views into it. It may hold any bytes.
std::vector<std::string_view> blank_separated(std::string_view text);

// Whether the text is how the phrase begins, as a search compares words: each of its words but the last is the
// phrase's word in that place, whatever the case and with or without its accents (е for ё among them), and its last
// word begins the one in its place. Words are parted by blanks, and the punctuation in them counts: "no." is not the
// "no" of "no thanks".
bool begins_phrase(std::string_view text, std::string_view phrase);

} // namespace koralu
