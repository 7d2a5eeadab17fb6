/*
 * Finds symbols by the words of their names and synonyms. `add` folds these into tokens and maps
 * each token to the numbers of the entries that hold it; `search` folds the query in the same way,
 * gathers the entries of its tokens and sorts them by relevance. Matching is by whole token, so
 * the beginning of a word finds nothing.
 */
#include "symbols/symbol-index.h"

#include "base/scope.h"
#include "base/text.h"

#include <unordered_set>

namespace koralu {
namespace {

using Tokens = std::vector<std::string>;

Tokens fold(const std::string& text, I18nLang lang) {
    const Handle<char*, g_strfreev> words(
        g_str_tokenize_and_fold(string_make_valid(text).c_str(), enum_code(lang), nullptr));
    // The strings are copied before `words` frees the array.
    return {words.get(), words.get() + g_strv_length(words.get())};
}

bool holds(const Tokens& tokens, const std::string& token) {
    return std::ranges::find(tokens, token) != tokens.end();
}

void append_new(Tokens& tokens, std::string token) {
    if (!holds(tokens, token))
        tokens.push_back(std::move(token));
}

// With these, "cafe" finds "café".
Tokens with_ascii_alternates(Tokens tokens, I18nLang lang) {
    // The count is taken before the loop, which appends to the same vector; the alternates
    // themselves need no second pass.
    for (std::size_t i = 0, count = tokens.size(); i < count; ++i) {
        if (g_str_is_ascii(tokens[i].c_str()))
            continue;
        // Composed first, so that a letter followed by a combining accent is transliterated as one
        // character where Unicode has one.
        const std::string composed = take_string(g_utf8_normalize(tokens[i].c_str(), -1, G_NORMALIZE_NFKC));
        append_new(tokens, take_string(g_str_to_ascii(composed.c_str(), enum_code(lang))));
    }
    return tokens;
}

// Only Spanish has stop words here; in other languages every token is indexed.
bool is_stop_word(const std::string& token, I18nLang lang) {
    static const Tokens spanish =
        string_split("a de del desde en hasta hacia para por sin tras el la los las mi tu mis tus su sus un una unos "
                     "unas uno otro y o yo tú él ella nosotros nosotras vosotros vosotras ellos ellas ese esa esos "
                     "esas este esta estos estas",
                     ' ');
    return lang == I18nLang::ES && holds(spanish, token);
}

} // namespace

// The entry's number is the size of `entries_` before the push, so all tokens must be entered
// first. Stop words are left out of the index but stay in the entry's tokens, where they still
// count towards the length of the name.
void SymbolIndex::add(SymbolLibrarySymbol symbol) {
    Tokens tokens = with_ascii_alternates(fold(symbol.name, lang_), lang_);
    Tokens synonym_tokens;
    for (const std::string& synonym : symbol.synonyms)
        for (std::string& token : fold(synonym, lang_))
            append_new(synonym_tokens, std::move(token));
    synonym_tokens = with_ascii_alternates(std::move(synonym_tokens), lang_);

    // A stop word that is the whole name stays findable: "yo" is indexed for a symbol named "yo",
    // but "la" is not for "la casa".
    for (const std::string& token : tokens)
        if (token == symbol.name || !is_stop_word(token, lang_))
            enter(token, entries_.size());
    for (const std::string& token : synonym_tokens)
        if (!is_stop_word(token, lang_))
            enter(token, entries_.size());
    entries_.push_back(
        {std::make_shared<SymbolLibrarySymbol>(std::move(symbol)), std::move(tokens), std::move(synonym_tokens)});
}

void SymbolIndex::enter(const std::string& token, std::size_t entry) {
    // Entries arrive in rising order, so looking at the last one is enough to catch a token that
    // the name and a synonym share. `n_tokens_` thus counts pairs of token and entry.
    if (auto& entries = token_index_[token]; entries.empty() || entries.back() != entry) {
        entries.push_back(entry);
        ++n_tokens_;
    }
}

std::vector<SymbolIndex::Hit> SymbolIndex::search(const std::string& text, const std::string& skip_id) const {
    const Tokens query = fold(text, lang_);
    std::vector<Hit> hits;
    std::unordered_set<std::size_t> seen;
    for (const std::string& token : query) {
        const auto found = token_index_.find(token);
        if (found == token_index_.end())
            continue;
        // `seen` gives a symbol one hit even if several words of the query lead to it.
        for (const std::size_t number : found->second)
            if (const Entry& entry = entries_[number]; entry.symbol->id != skip_id && seen.insert(number).second)
                hits.push_back({entry.symbol, entry.relevance(query)});
    }
    // Stable, so equally relevant hits keep the order in which they were found.
    std::ranges::stable_sort(hits, std::greater(), &Hit::relevance);
    return hits;
}

// Matches are divided by the length of query and name together, which favours short names. With
// weight 2, the query "dog" scores 2 / (1 + 1) = 1 for "dog" and 2 / (1 + 2) = 0.67 for "big dog";
// as a mere synonym of "hound" it scores 1 / (1 + 1) = 0.5. The divisor is not zero, since a hit
// needs at least one query token.
float SymbolIndex::Entry::relevance(const Tokens& query) const {
    const int name_weight = is_minor(symbol->word_type) ? 1 : 2;
    std::ptrdiff_t score = 0;
    for (const std::string& token : query) {
        score += name_weight * std::ranges::count(tokens, token);
        // A synonym only lets a symbol in; it never adds to a match that it has already.
        if (score == 0)
            score += std::ranges::count(synonym_tokens, token);
    }
    return static_cast<float>(score) / static_cast<float>(query.size() + tokens.size());
}

} // namespace koralu
