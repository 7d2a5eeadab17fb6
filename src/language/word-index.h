// A fixed list of words that finds those which a text begins, as `g_str_match_string` would, without reading them all.
#pragma once

#include <cstdint>
#include <string>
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

} // namespace koralu
