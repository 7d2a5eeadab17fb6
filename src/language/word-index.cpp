#include "language/word-index.h"

#include "base/scope.h"
#include "base/text.h"

#include <algorithm>

namespace koralu {
namespace {

enum class Alternates { WITHOUT, WITH };

// Russian is mostly typed with е where ё is written, as other languages are typed without their accents.
std::string with_ie_for_yo(std::string token) {
    static constexpr std::string_view YO = "ё", IE = "е"; // Folding leaves no capital Ё.
    static_assert(YO.size() == IE.size());
    for (auto at = token.find(YO); at != std::string::npos; at = token.find(YO, at + YO.size()))
        std::ranges::copy(IE, token.begin() + static_cast<std::ptrdiff_t>(at));
    return token;
}

// The alternates are the tokens' ASCII spellings, by which "cafe" finds "café", and their spellings with е for ё, by
// which "еще" finds "ещё".
std::vector<std::string> fold(const std::string& text, Alternates alternates) {
    char** ascii = nullptr;
    char** own = g_str_tokenize_and_fold(text.c_str(), nullptr, alternates == Alternates::WITH ? &ascii : nullptr);
    std::vector<std::string> tokens;
    for (char** list : {own, ascii}) {
        const Handle<char*, g_strfreev> owner(list);
        for (; list && *list; ++list)
            tokens.emplace_back(*list);
    }
    if (alternates == Alternates::WITH)
        for (std::size_t i = 0, count = tokens.size(); i < count; ++i)
            if (std::string plain = with_ie_for_yo(tokens[i]); plain != tokens[i])
                tokens.push_back(std::move(plain));
    return tokens;
}

// What folding drops from a word, apart from its accents, since "mi," folds as "mi" does.
std::u32string marks(std::string_view word) {
    std::u32string found;
    for (const char* c = word.data(); c < word.data() + word.size(); c = g_utf8_next_char(c))
        if (const gunichar each = g_utf8_get_char(c); !g_unichar_isalnum(each) && !g_unichar_ismark(each))
            found += each == U'\u2019' || each == U'\u02BC' ? U'\'' : char32_t{each}; // Apostrophes all alike.
    return found;
}

// A token answers to its ASCII spelling too. What is being typed begins a token as a search finds it, while a whole
// word may have been typed with the accents that the phrase lacks.
bool answers(const std::string& typed, const std::string& token, bool begun) {
    const auto spellings = fold(token, Alternates::WITH);
    if (begun)
        return std::ranges::any_of(spellings, [&](const std::string& each) { return each.starts_with(typed); });
    return std::ranges::find_first_of(spellings, fold(typed, Alternates::WITH)) != spellings.end();
}

// The typed word is the phrase's word, or with `begun` what has been typed of it.
bool is_word(std::string_view typed, std::string_view word, bool begun) {
    const auto typed_tokens = fold(std::string(typed), Alternates::WITHOUT);
    const auto tokens = fold(std::string(word), Alternates::WITHOUT);
    const bool fits = begun ? typed_tokens.size() <= tokens.size() && marks(word).starts_with(marks(typed))
                            : typed_tokens.size() == tokens.size() && marks(word) == marks(typed);
    if (!fits)
        return false;
    for (std::size_t i = 0; i < typed_tokens.size(); ++i)
        if (!answers(typed_tokens[i], tokens[i], begun && i + 1 == typed_tokens.size()))
            return false;
    return true;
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

std::vector<std::string_view> blank_separated(std::string_view text) {
    const char* const end = text.data() + text.size();
    // A byte that begins no character stands for one of its own, and is no blank.
    const auto blank_at = [end](const char* c, const char*& next) {
        const gunichar each = g_utf8_get_char_validated(c, end - c);
        const bool valid = each != gunichar(-1) && each != gunichar(-2);
        next = valid ? g_utf8_next_char(c) : c + 1;
        return valid && g_unichar_isspace(each);
    };
    std::vector<std::string_view> words;
    for (const char *c = text.data(), *next = c; c < end;) {
        while (c < end && blank_at(c, next))
            c = next;
        const char* const start = c;
        while (c < end && !blank_at(c, next))
            c = next;
        if (c > start)
            words.emplace_back(start, c - start);
    }
    return words;
}

bool begins_phrase(std::string_view text, std::string_view phrase) {
    const std::string typed = string_make_valid(text);
    const std::string whole = string_make_valid(phrase);
    const auto typed_words = blank_separated(typed);
    const auto words = blank_separated(whole);
    if (typed_words.empty() || typed_words.size() > words.size())
        return false;
    for (std::size_t i = 0; i < typed_words.size(); ++i)
        if (!is_word(typed_words[i], words[i], i + 1 == typed_words.size()))
            return false;
    return true;
}

} // namespace koralu
