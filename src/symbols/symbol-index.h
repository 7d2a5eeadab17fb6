// The symbols of one library in one language, found and ranked by the words of their names and synonyms.
#pragma once

#include "base/i18n.h"
#include "symbols/word-type.h"

#include <memory>
#include <unordered_map>

namespace koralu {

struct SymbolLibrarySymbol {
    std::string id; // A plain file name.
    SymbolLibraryWordType word_type = SymbolLibraryWordType::OTHER;
    std::string name;
    std::vector<std::string> synonyms;
    std::string category;
};

class SymbolIndex {
public:
    struct Hit {
        std::shared_ptr<const SymbolLibrarySymbol> symbol;
        float relevance;
    };

    explicit SymbolIndex(I18nLang lang) : lang_(lang) {}

    void add(SymbolLibrarySymbol symbol);
    int n_symbols() const { return static_cast<int>(entries_.size()); }
    // The number of pairs of a token and a symbol.
    int n_tokens() const { return n_tokens_; }

    // The symbols that share a whole word with `text`, the most relevant first. Among equals, the one added first wins.
    std::vector<Hit> search(const std::string& text, const std::string& skip_id) const;

private:
    using Tokens = std::vector<std::string>;

    struct Entry {
        std::shared_ptr<const SymbolLibrarySymbol> symbol;
        Tokens tokens;
        Tokens synonym_tokens;

        float relevance(const Tokens& query) const;
    };

    void enter(const std::string& token, std::size_t entry);

    I18nLang lang_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::vector<std::size_t>> token_index_;
    int n_tokens_ = 0;
};

} // namespace koralu
