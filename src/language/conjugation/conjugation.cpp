/*
 * Replaces the first verb of a text with its form for the chosen person, number and tense. The
 * language selects a conjugator, which gets the lowercased word together with that language's
 * irregular verbs, and the capitals of the written word are then put back on the result. Person
 * and number travel as one VerbForm, and the guess for a noun takes such a form apart again. A
 * language without rules leaves the text alone, treats nouns as third person singular and borrows
 * the English list of tenses.
 */
#include "language/conjugation/conjugation.h"

#include "base/text.h"
#include "language/conjugation/conjugator.h"

#include <array>

namespace koralu {
namespace {

constexpr int PERSONS = 3;
constexpr const char* BLANKS = " \t\r\n";

const Conjugator* conjugator_for(I18nLang lang) {
    switch (lang) {
    case I18nLang::CA: return &catalan_conjugator();
    case I18nLang::EN: return &english_conjugator();
    case I18nLang::ES: return &spanish_conjugator();
    case I18nLang::GL: return &galician_conjugator();
    case I18nLang::IT: return &italian_conjugator();
    case I18nLang::PT: return &portuguese_conjugator();
    default: return nullptr;
    }
}

std::string with_capitals_of(const std::string& written, const std::string& text) {
    // An empty text has to leave here, since the substr(second) below would start past its end.
    // Otherwise "WAKE" gives "WOKE", "Wake" gives "Woke" and "wake" gives "woke".
    if (text.empty() || written == string_upper(written))
        return string_upper(text);
    if (g_unichar_islower(g_utf8_get_char(written.c_str())))
        return text;
    const std::size_t second = g_utf8_next_char(text.c_str()) - text.c_str();
    return string_upper(text.substr(0, second)) + text.substr(second);
}

// Boards often write an English infinitive with its "to", which no other tense has.
std::string without_infinitive_marker(I18nLang lang, const std::string& text) {
    const bool marked = lang == I18nLang::EN && string_lower(text).starts_with("to ");
    return marked ? with_capitals_of(text, text.substr(3)) : text;
}

} // namespace

void Conjugation::reset() {
    tense = ConjugationTense::INFINITIVE;
    person = ConjugationPerson::FIRST;
    number = ConjugationNumber::SINGULAR;
}

std::string Conjugation::conjugate(I18nLang lang, const std::string& text) const {
    const Conjugator* conjugator = conjugator_for(lang);
    if (!conjugator || tense() == ConjugationTense::INFINITIVE)
        return text;
    // try_emplace builds the table, and so reads the file, only when the language has no entry
    // yet. A file that failed to load stays as an empty table and is not tried again.
    const auto& irregular = irregular_.try_emplace(lang, tables_ / enum_code(lang) / "irregular").first->second;
    // The forms run through the three singular persons and then the plural ones, so the third
    // person plural is 1 * 3 + 2 = 5.
    const auto form = static_cast<VerbForm>(static_cast<int>(number()) * PERSONS + static_cast<int>(person()));

    std::string phrase = without_infinitive_marker(lang, string_make_valid(text));
    // For the last word end is npos: substr stops at the end of the text, and the loop ends before
    // the wrapped start is used.
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = phrase.find_first_of(BLANKS, start);
        const std::string written = phrase.substr(start, end - start);
        const std::string word = string_lower(written);
        // The size is in bytes, so "I" and the empty words between double blanks are skipped,
        // while "è" has two bytes and is looked up.
        if (word.size() > 1 && conjugator->is_verb(word, irregular))
            return phrase.replace(start, written.size(),
                                  with_capitals_of(written, conjugator->conjugate(word, form, tense, irregular)));
    }
    // This is the text as it came in, not the phrase, which may have lost its "to" or had invalid
    // bytes repaired.
    return text;
}

Conjugation::Subject Conjugation::guess_noun_person_number(I18nLang lang, std::string_view noun) {
    const Conjugator* conjugator = conjugator_for(lang);
    const auto form = static_cast<int>(conjugator ? conjugator->form_for(string_lower(noun)) : VerbForm::HE);
    // "cats" counts as THEY, which is 5: 5 % 3 gives the third person and 5 / 3 the plural.
    return {static_cast<ConjugationPerson>(form % PERSONS), static_cast<ConjugationNumber>(form / PERSONS)};
}

std::span<const ConjugationTense> Conjugation::tense_list_full(I18nLang lang) {
    const Conjugator* conjugator = conjugator_for(lang);
    return (conjugator ? *conjugator : english_conjugator()).tenses();
}

std::span<const ConjugationTense> Conjugation::tense_list_simple() {
    using enum ConjugationTense;
    static constexpr std::array TENSES{INFINITIVE, INDICATIVE_PRESENT_SIMPLE, INDICATIVE_PAST_SIMPLE,
                                       INDICATIVE_FUTURE_SIMPLE, INDICATIVE_CONDITIONAL_SIMPLE};
    return TENSES;
}

} // namespace koralu
