// Conjugates English verbs, which take an auxiliary for most tenses.
#include "language/conjugation/conjugator.h"

#include <glibmm/regex.h>

#include <algorithm>
#include <array>

namespace koralu {
namespace {

using enum ConjugationTense;

// One form for each VerbForm, in the order I, you, he, we, you, they. An auxiliary without commas,
// such as "had", serves them all.
constexpr std::string_view BE_PRESENT = "am,are,is,are,are,are";
constexpr std::string_view BE_PAST = "was,were,was,were,were,were";
constexpr std::string_view HAVE_PRESENT = "have,have,has,have,have,have";

struct Compound {
    ConjugationTense tense;
    std::string_view auxiliary;
    ConjugationTense verb_tense;
};

// Each tense has one row. The last column holds only the participle, the gerund and the
// infinitive, none of which has a row of its own, so conjugate() calls itself just once for a
// compound.
constexpr auto COMPOUNDS = std::to_array<Compound>({
    {INDICATIVE_PRESENT_PERFECT, HAVE_PRESENT, PARTICIPLE},
    {INDICATIVE_PRESENT_CONTINUOUS, BE_PRESENT, GERUND},
    {INDICATIVE_PAST_PERFECT, "had", PARTICIPLE},
    {INDICATIVE_PAST_CONTINUOUS, BE_PAST, GERUND},
    {INDICATIVE_PAST_IMPERFECT, "would", INFINITIVE},
    {INDICATIVE_PAST_ANTERIOR, "had", PARTICIPLE},
    {INDICATIVE_FUTURE_SIMPLE, "will", INFINITIVE},
    {INDICATIVE_FUTURE_PERFECT, "will have", PARTICIPLE},
    {INDICATIVE_FUTURE_CONTINUOUS, "will be", GERUND},
    {INDICATIVE_CONDITIONAL_SIMPLE, "would", INFINITIVE},
    {INDICATIVE_CONDITIONAL_PERFECT, "would have", PARTICIPLE},
    {SUBJUNCTIVE_PAST_PERFECT, "had", PARTICIPLE},
    {SUBJUNCTIVE_PAST_PLUPERFECT, "had", PARTICIPLE},
    {SUBJUNCTIVE_PAST_PLUPERFECT_2, "had", PARTICIPLE},
    {SUBJUNCTIVE_FUTURE_SIMPLE, "will", INFINITIVE},
    {SUBJUNCTIVE_FUTURE_PERFECT, "will have", PARTICIPLE},
});

bool matches(const std::string& verb, const char* pattern) {
    return Glib::Regex::match_simple(pattern, verb);
}

// These verbs have no other forms, and conjugate() hands them back unchanged. The second
// alternative is not tied to the start of the word, so "don't" and "wouldn’t" match it too.
bool is_modal(const std::string& verb) {
    return matches(verb, "^(can|cannot|could|may|might|must|ought|shall|should|will|would)$|n['’]t$");
}

// Counts bytes, which is enough for the ASCII endings y, e and ie that the callers take off. The
// verb must have at least that many.
std::string without_last(const std::string& verb, std::size_t letters = 1) {
    return verb.substr(0, verb.size() - letters);
}

bool ends_in_consonant_y(const std::string& verb) {
    return matches(verb, "[^aeiou]y$");
}

// The verb as it is written before an ending that begins with a vowel: "stopp", "picnick".
std::string closed_stem(const std::string& verb) {
    // Doubles the last consonant when the verb has a single vowel right before it. The u of "qu"
    // does not count as a vowel, so "quit" gives "quitt", while "wait" and "visit" have two vowels
    // and stay as they are. The final class lacks w, x and y, which keeps "show", "fix" and "play"
    // single.
    if (matches(verb, "^(s?qu|[^aeiou])*[aeiou][bdfgklmnprstvz]$"))
        return verb + verb.back();
    return verb.ends_with("ic") ? verb + 'k' : verb;
}

std::string past(const std::string& verb) {
    if (verb.ends_with('e'))
        return verb + 'd';
    return ends_in_consonant_y(verb) ? without_last(verb) + "ied" : closed_stem(verb) + "ed";
}

std::string gerund(const std::string& verb) {
    // This has to come before the silent e, which would turn "lie" into "liing" instead of
    // "lying".
    if (verb.ends_with("ie"))
        return without_last(verb, 2) + "ying";
    // An e after e, o or y is kept: "seeing", "shoeing", "dyeing", but "making". "be" fits the
    // pattern and needs its own exception to become "being".
    const bool silent_e = verb != "be" && matches(verb, "[^eoy]e$");
    return (silent_e ? without_last(verb) : closed_stem(verb)) + "ing";
}

std::string third_person(const std::string& verb) {
    // The doubling of closed_stem shows here only after a lone s or z: "quiz" gives "quizzes",
    // while "fix", "wash" and "go" simply add "es".
    if (matches(verb, "([sxz]|[cs]h|[^aeiou]o)$"))
        return closed_stem(verb) + "es";
    return ends_in_consonant_y(verb) ? without_last(verb) + "ies" : verb + 's';
}

std::string present(const std::string& verb, VerbForm form) {
    if (verb == "be" || verb == "have")
        return pick_form(verb == "be" ? BE_PRESENT : HAVE_PRESENT, form);
    return form == VerbForm::HE ? third_person(verb) : verb;
}

class EnglishConjugator final : public Conjugator {
public:
    // clang-format off
    EnglishConjugator() : Conjugator({
        .tenses = {
            INFINITIVE, PARTICIPLE, GERUND, IMPERATIVE, INDICATIVE_PRESENT_SIMPLE, INDICATIVE_PRESENT_CONTINUOUS,
            INDICATIVE_PRESENT_PERFECT, INDICATIVE_PAST_SIMPLE, INDICATIVE_PAST_CONTINUOUS, INDICATIVE_PAST_PERFECT,
            INDICATIVE_FUTURE_SIMPLE, INDICATIVE_FUTURE_CONTINUOUS, INDICATIVE_FUTURE_PERFECT,
            INDICATIVE_CONDITIONAL_SIMPLE, INDICATIVE_CONDITIONAL_PERFECT, SUBJUNCTIVE_PRESENT, SUBJUNCTIVE_PAST_SIMPLE,
        },
        .subjects = {
            {"i", VerbForm::I}, {"you", VerbForm::YOU}, {"this", VerbForm::HE}, {"we", VerbForm::WE},
            {"they", VerbForm::THEY}, {"these", VerbForm::THEY}, {"those", VerbForm::THEY}, {"people", VerbForm::THEY},
            {"children", VerbForm::THEY}, {"men", VerbForm::THEY}, {"women", VerbForm::THEY}, {"feet", VerbForm::THEY},
            {"teeth", VerbForm::THEY},
        },
    }) {}
    // clang-format on

    bool is_verb(const std::string& /*word*/, const IrregularVerbs& /*irregular*/) const override { return true; }

    std::string conjugate(const std::string& verb, VerbForm form, ConjugationTense tense,
                          const IrregularVerbs& irregular) const override {
        // These come before the irregular table and the compounds, so a modal gets no auxiliary:
        // "can" stays "can" in the future as well.
        if (tense == INFINITIVE || tense == IMPERATIVE || is_modal(verb))
            return verb;
        // The English table has one form for every person.
        if (auto listed = irregular.form(verb, VerbForm::I, tense))
            return *listed;
        // The nested call looks in the irregular table again, for the tense of the verb itself.
        // With "written" listed there, "write" gives "has written" for HE; "walk", if not listed,
        // falls through to past() and gives "has walked".
        if (const auto compound = std::ranges::find(COMPOUNDS, tense, &Compound::tense); compound != COMPOUNDS.end())
            return pick_form(compound->auxiliary, form) + ' ' + conjugate(verb, form, compound->verb_tense, irregular);
        switch (tense) {
        case PARTICIPLE: return past(verb);
        case GERUND: return gerund(verb);
        case INDICATIVE_PRESENT_SIMPLE: return present(verb, form);
        // "be" is the one verb whose past depends on the person, which a table with one form for
        // all persons cannot express.
        case INDICATIVE_PAST_SIMPLE: return verb == "be" ? pick_form(BE_PAST, form) : past(verb);
        case INDICATIVE_PAST_PERIFRASTIC: return conjugate(verb, form, INDICATIVE_PAST_SIMPLE, irregular);
        case SUBJUNCTIVE_PAST_SIMPLE:
        case SUBJUNCTIVE_PAST_SIMPLE_2:
            // The plural serves every person: "if I were".
            return conjugate(verb, VerbForm::THEY, INDICATIVE_PAST_SIMPLE, irregular);
        // The present subjunctive ends up here and takes the bare verb, as in "that he go".
        default: return verb;
        }
    }
};

} // namespace

const Conjugator& english_conjugator() {
    // The conjugator holds nothing that changes from call to call, since the irregular verbs come
    // in as an argument, so one instance serves all callers.
    static const EnglishConjugator conjugator;
    return conjugator;
}

} // namespace koralu
