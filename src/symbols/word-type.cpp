/*
 * Ties each word type to the code that stands for it in a library's metadata and to the label that
 * the user sees.
 */
#include "symbols/word-type.h"

#include "base/i18n.h"

namespace koralu {

// The parameter has no name because its value is not used: its type alone selects this overload
// among those of other enumerations.
const EnumTable<SymbolLibraryWordType>& enum_table(SymbolLibraryWordType) {
    using enum SymbolLibraryWordType;
    // Built at the first call and shared from then on. That call may come from a thread that is
    // loading a library, and the language guarantees a single construction even if several threads
    // arrive at once. `N_` only marks a label for translation, which happens when the label is
    // shown, as in `ui_choices`. "Number" carries a context because the grammar dialog uses the
    // same English word for singular and plural.
    static const EnumTable<SymbolLibraryWordType> table{OTHER,
                                                        {{NOUN, "noun", N_("Noun")},
                                                         {VERB, "verb", N_("Verb")},
                                                         {ADJECTIVE, "adjective", N_("Adjective")},
                                                         {PHRASE, "phrase", N_("Phrase")},
                                                         {CONJUNCTION, "conjunction", N_("Conjunction")},
                                                         {PREPOSITION, "preposition", N_("Preposition")},
                                                         {ADVERB, "adverb", N_("Adverb")},
                                                         {PRONOUN, "pronoun", N_("Pronoun")},
                                                         {INTERJECTION, "interjection", N_("Interjection")},
                                                         {PROPER_NOUN, "proper_noun", N_("Proper Noun")},
                                                         {LETTER, "letter", N_("Letter")},
                                                         {ARTICLE, "article", N_("Article")},
                                                         {QUESTION, "question", N_("Question")},
                                                         {NUMBER, "number", NC_("word class", "Number")},
                                                         {ABBREVIATION, "abbreviation", N_("Abbreviation")},
                                                         {PUNCTUATION, "punctuation", N_("Punctuation")},
                                                         {OTHER, "other", NC_("word class", "Other")}}};
    return table;
}

} // namespace koralu
