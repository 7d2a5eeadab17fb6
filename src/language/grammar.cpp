/*
 * Supplies the names of the grammatical enums: a table for each enum, pairing its values with an
 * id and a label, and shorter or longer names for single values. The tenses have one source,
 * TENSES: their table copies its rows, and their simple and example names are read from it by
 * position, so its order has to follow that of ConjugationTense. N_ only marks the texts for
 * translation, so whoever shows one has to translate it first.
 */
#include "language/grammar.h"

#include "base/i18n.h"

#include <array>

namespace koralu {
namespace {

using enum ConjugationTense;

// The first member is the very row that the tense's EnumTable gets, so that id and label are
// written only once.
struct TenseNames {
    EnumTable<ConjugationTense>::Row row;
    const char* with_example;
    // An entry without a third text falls back to its label: PARTICIPLE is "Participle" here too,
    // while INDICATIVE_PRESENT_SIMPLE, labelled "Present simple", gives "Present". Members are
    // initialized in the order of declaration, so this one has to stay after the row it reads.
    const char* simple = row.label;
};

// clang-format off
constexpr auto TENSES = std::to_array<TenseNames>({
    {{INFINITIVE, "infinitive", N_("Infinitive")}, N_("Infinitive (love)")},
    {{PARTICIPLE, "participle", N_("Participle")}, N_("Participle (loved)")},
    {{GERUND, "gerund", N_("Gerund")}, N_("Gerund (loving)")},
    {{IMPERATIVE, "imperative", N_("Imperative")}, N_("Imperative (love)")},
    {{CONJUGATED_INFINITIVE, "conjugated_infinitive", N_("Conjugated infinitive")},
     N_("Conjugated infinitive (love)")},
    {{INDICATIVE_PRESENT_SIMPLE, "present_simple", N_("Present simple")},
     N_("Present simple (I love)"), N_("Present")},
    {{INDICATIVE_PRESENT_PERFECT, "present_perfect", N_("Present perfect")}, N_("Present perfect (I have loved)")},
    {{INDICATIVE_PRESENT_CONTINUOUS, "present_continuous", N_("Present continuous")},
     N_("Present continuous (I am loving)")},
    {{INDICATIVE_PAST_SIMPLE, "past_simple", N_("Past simple")}, N_("Past simple (I loved)"), N_("Past")},
    {{INDICATIVE_PAST_PERFECT, "past_perfect", N_("Past perfect")}, N_("Past perfect (I had loved)")},
    {{INDICATIVE_PAST_CONTINUOUS, "past_continuous", N_("Past continuous")}, N_("Past continuous (I was loving)")},
    {{INDICATIVE_PAST_IMPERFECT, "past_imperfect", N_("Past imperfect")}, N_("Past imperfect (I would love)")},
    {{INDICATIVE_PAST_ANTERIOR, "past_anterior", N_("Past anterior")}, N_("Past anterior (I had loved)")},
    {{INDICATIVE_PAST_PERIFRASTIC, "past_perifrastic", N_("Past perifrastic")}, N_("Past perifrastic (I loved)")},
    {{INDICATIVE_PAST_SIMPLE_PLUPERFECT, "past_simple_pluperfect", N_("Past simple pluperfect")},
     N_("Past simple pluperfect (I loved)")},
    {{INDICATIVE_FUTURE_SIMPLE, "future_simple", N_("Future simple")},
     N_("Future simple (I will love)"), N_("Future")},
    {{INDICATIVE_FUTURE_PERFECT, "future_perfect", N_("Future perfect")}, N_("Future perfect (I will have loved)")},
    {{INDICATIVE_FUTURE_CONTINUOUS, "future_continuous", N_("Future continuous")},
     N_("Future continuous (I will be loving)")},
    {{INDICATIVE_CONDITIONAL_SIMPLE, "conditional_simple", N_("Conditional simple")},
     N_("Conditional simple (I would love)"), N_("Conditional")},
    {{INDICATIVE_CONDITIONAL_PERFECT, "conditional_perfect", N_("Conditional perfect")},
     N_("Conditional perfect (I would have loved)")},
    {{SUBJUNCTIVE_PRESENT, "subjunctive_present", N_("Present subjunctive")}, N_("Present subjunctive (I be)")},
    {{SUBJUNCTIVE_PAST_SIMPLE, "subjunctive_past_simple", N_("Past simple subjunctive")},
     N_("Past simple subjunctive (I were)")},
    {{SUBJUNCTIVE_PAST_SIMPLE_2, "subjunctive_past_simple_2", N_("Past simple subjunctive - variant")},
     N_("Past simple subjunctive - variant (I were)")},
    {{SUBJUNCTIVE_PAST_PERFECT, "subjunctive_past_perfect", N_("Past perfect subjunctive")},
     N_("Past perfect subjunctive (I had loved)")},
    {{SUBJUNCTIVE_PAST_PLUPERFECT, "subjunctive_past_pluperfect", N_("Past pluperfect subjunctive")},
     N_("Past pluperfect subjunctive (I had loved)")},
    {{SUBJUNCTIVE_PAST_PLUPERFECT_2, "subjunctive_past_pluperfect_2", N_("Past pluperfect subjunctive - variant")},
     N_("Past pluperfect subjunctive - variant (I had loved)")},
    {{SUBJUNCTIVE_FUTURE_SIMPLE, "subjunctive_future_simple", N_("Future simple subjunctive")},
     N_("Future simple subjunctive (I will love)")},
    {{SUBJUNCTIVE_FUTURE_PERFECT, "subjunctive_future_perfect", N_("Future perfect subjunctive")},
     N_("Future perfect subjunctive (I will have loved)")},
});
// clang-format on

const TenseNames& names_of(ConjugationTense tense) {
    // GERUND is 2 and so takes the third entry. An entry out of its place would give wrong names
    // without an error; only a number past the end is noticed, as at() then throws.
    return TENSES.at(static_cast<std::size_t>(tense));
}

} // namespace

// The parameter is unnamed because only its type counts, to pick the overload: each value of the
// enum gets the same table.
const EnumTable<ConjugationGrammarCategory>& enum_table(ConjugationGrammarCategory) {
    using enum ConjugationGrammarCategory;
    // Built in the first call and kept until the program ends, so the returned reference stays
    // valid. If several threads make that call at once, one builds and the others wait.
    static const EnumTable<ConjugationGrammarCategory> table{
        IGNORE,
        {{IGNORE, "ignore", N_("Ignore grammar")}, {NOUN, "noun", N_("Noun/Pronoun")}, {VERB, "verb", N_("Verb")}}};
    return table;
}

const EnumTable<ConjugationPerson>& enum_table(ConjugationPerson) {
    using enum ConjugationPerson;
    static const EnumTable<ConjugationPerson> table{
        FIRST, {{FIRST, "first", N_("First")}, {SECOND, "second", N_("Second")}, {THIRD, "third", N_("Third")}}};
    return table;
}

const EnumTable<ConjugationNumber>& enum_table(ConjugationNumber) {
    using enum ConjugationNumber;
    static const EnumTable<ConjugationNumber> table{
        SINGULAR, {{SINGULAR, "singular", N_("Singular")}, {PLURAL, "plural", N_("Plural")}}};
    return table;
}

const EnumTable<ConjugationTense>& enum_table(ConjugationTense) {
    // A lambda called on the spot lets a loop fill the table before it becomes const, and only
    // once.
    static const auto table = [] {
        // Starts without rows, so a tense added to TENSES gets its row here with no further
        // change.
        EnumTable<ConjugationTense> made{INFINITIVE, {}};
        for (const TenseNames& names : TENSES)
            made.rows.push_back(names.row);
        return made;
    }();
    return table;
}

const char* conjugation_grammar_category_name_short(ConjugationGrammarCategory category) {
    // Only "Noun/Pronoun" is shortened; the other categories go by their usual labels.
    return category == ConjugationGrammarCategory::NOUN ? N_("Noun") : enum_label(category);
}

const char* conjugation_person_name_short(ConjugationPerson person) {
    // FIRST is 0, so THIRD takes "3rd" from place 2. The array is gone after this statement, but
    // the pointer returned is to a string literal, which outlasts it.
    return std::array{N_("1st"), N_("2nd"), N_("3rd")}.at(static_cast<std::size_t>(person));
}

const char* conjugation_tense_name_simple(ConjugationTense tense) {
    return names_of(tense).simple;
}

const char* conjugation_tense_name_with_example(ConjugationTense tense) {
    // The example belongs to the string to translate, as in "Gerund (loving)", and is not joined
    // on afterwards.
    return names_of(tense).with_example;
}

} // namespace koralu
