// The kinds of word that a symbol can stand for.
#pragma once

#include "base/enum-table.h"

namespace koralu {

enum class SymbolLibraryWordType {
    NOUN,
    VERB,
    ADJECTIVE,
    PHRASE,
    CONJUNCTION,
    PREPOSITION,
    ADVERB,
    PRONOUN,
    INTERJECTION,
    PROPER_NOUN,
    LETTER,
    ARTICLE,
    QUESTION,
    NUMBER,
    ABBREVIATION,
    PUNCTUATION,
    OTHER
};

const EnumTable<SymbolLibraryWordType>& enum_table(SymbolLibraryWordType);

// A minor word's name weighs half as much in a search.
inline bool is_minor(SymbolLibraryWordType type) {
    return SymbolLibraryWordType::CONJUNCTION <= type && type <= SymbolLibraryWordType::ARTICLE;
}

} // namespace koralu
