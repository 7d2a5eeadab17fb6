#include "language/word-index.h"

#include "base/scope.h"
#include "base/text.h"

#include <algorithm>

namespace koralu {
namespace {

enum class Alternates { WITHOUT, WITH };

// The alternates are the tokens' ASCII spellings, by which "cafe" finds "café".
std::vector<std::string> fold(const std::string& text, Alternates alternates) {
    char** ascii = nullptr;
    char** own = g_str_tokenize_and_fold(text.c_str(), nullptr, alternates == Alternates::WITH ? &ascii : nullptr);
    std::vector<std::string> tokens;
    for (char** list : {own, ascii}) {
        const Handle<char*, g_strfreev> owner(list);
        for (; list && *list; ++list)
            tokens.emplace_back(*list);
    }
    return tokens;
}

} // namespace

WordIndex::WordIndex(std::vector<std::string> words) : words_(std::move(words)) {
    for (std::uint32_t place = 0; place < words_.size(); ++place)
        for (std::string& token : fold(words_[place], Alternates::WITH))
            tokens_.push_back({std::move(token), place});
    std::ranges::sort(tokens_, {}, &Token::folded);
}

void WordIndex::search(const std::string& text, std::vector<std::string>& found) const {
    const auto prefixes = fold(string_make_valid(text), Alternates::WITHOUT);
    if (prefixes.empty()) {
        found.insert(found.end(), words_.begin(), words_.end());
        return;
    }

    auto places = starting_with(prefixes.front());
    for (const std::string& prefix : std::span(prefixes).subspan(1)) {
        const auto also = starting_with(prefix);
        std::erase_if(places, [&](std::uint32_t place) { return !std::ranges::binary_search(also, place); });
    }
    found.reserve(found.size() + places.size());
    for (const std::uint32_t place : places)
        found.push_back(words_[place]);
}

std::vector<std::uint32_t> WordIndex::starting_with(const std::string& prefix) const {
    std::vector<std::uint32_t> places;
    for (auto token = std::ranges::lower_bound(tokens_, prefix, {}, &Token::folded);
         token != tokens_.end() && token->folded.starts_with(prefix); ++token)
        places.push_back(token->word);
    std::ranges::sort(places);
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

} // namespace koralu
