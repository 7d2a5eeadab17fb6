// The grammatical roles, persons, numbers and tenses that boards store.
#pragma once

#include "base/enum-table.h"

namespace koralu {

// IGNORE comes first, so a value-initialized category is IGNORE.
enum class ConjugationGrammarCategory { IGNORE, NOUN, VERB };
// The short names are found by these numbers, so the order counts.
enum class ConjugationPerson { FIRST, SECOND, THIRD };
enum class ConjugationNumber { SINGULAR, PLURAL };

// Each number is also a place in the list of names in grammar.cpp, so a new tense has to go into
// both at the same place: INDICATIVE_PRESENT_SIMPLE is 5 and has the sixth entry.
enum class ConjugationTense {
    INFINITIVE,
    PARTICIPLE,
    GERUND,
    IMPERATIVE,
    CONJUGATED_INFINITIVE,
    INDICATIVE_PRESENT_SIMPLE,
    INDICATIVE_PRESENT_PERFECT,
    INDICATIVE_PRESENT_CONTINUOUS,
    INDICATIVE_PAST_SIMPLE,
    INDICATIVE_PAST_PERFECT,
    INDICATIVE_PAST_CONTINUOUS,
    INDICATIVE_PAST_IMPERFECT,
    INDICATIVE_PAST_ANTERIOR,
    INDICATIVE_PAST_PERIFRASTIC,
    INDICATIVE_PAST_SIMPLE_PLUPERFECT,
    INDICATIVE_FUTURE_SIMPLE,
    INDICATIVE_FUTURE_PERFECT,
    INDICATIVE_FUTURE_CONTINUOUS,
    INDICATIVE_CONDITIONAL_SIMPLE,
    INDICATIVE_CONDITIONAL_PERFECT,
    SUBJUNCTIVE_PRESENT,
    SUBJUNCTIVE_PAST_SIMPLE,
    SUBJUNCTIVE_PAST_SIMPLE_2,
    SUBJUNCTIVE_PAST_PERFECT,
    SUBJUNCTIVE_PAST_PLUPERFECT,
    SUBJUNCTIVE_PAST_PLUPERFECT_2,
    SUBJUNCTIVE_FUTURE_SIMPLE,
    SUBJUNCTIVE_FUTURE_PERFECT,
};

// The argument selects a table by its type alone, and the reference may be kept for as long as the
// program runs.
const EnumTable<ConjugationGrammarCategory>& enum_table(ConjugationGrammarCategory);
const EnumTable<ConjugationPerson>& enum_table(ConjugationPerson);
const EnumTable<ConjugationNumber>& enum_table(ConjugationNumber);
const EnumTable<ConjugationTense>& enum_table(ConjugationTense);

// Like the labels in the tables, these names are not yet translated.
const char* conjugation_grammar_category_name_short(ConjugationGrammarCategory category);
const char* conjugation_person_name_short(ConjugationPerson person);
// "Past simple" becomes "Past", but "Past perfect" stays whole, as do the labels of all tenses
// without a simple name of their own.
const char* conjugation_tense_name_simple(ConjugationTense tense);
const char* conjugation_tense_name_with_example(ConjugationTense tense);

} // namespace koralu
