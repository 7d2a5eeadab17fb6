/*
 * Checks Conjugation against a file of expected forms, against the installed tables of irregular
 * verbs, and against a small table written by the test. Tense, number and person are settings of
 * the object that conjugate() reads, so forms_of() sets them before its calls and leaves the last
 * ones behind. The final test goes the other way, from a subject to its person and number.
 */
#include "language/conjugation/conjugation.h"

#include "base/text.h"
#include "support/run-tests.h"

#include <gtest/gtest.h>

namespace koralu {
namespace {

// The six forms with commas between them, or one where they are all alike.
std::string forms_of(Conjugation& conjugation, I18nLang lang, const std::string& verb, const std::string& tense) {
    conjugation.tense = enum_from_code<ConjugationTense>(tense);
    std::vector<std::string> forms;
    // Number is the outer loop and person the inner one, so the three singular forms come before
    // the three plural ones.
    for (const auto& number : enum_rows<ConjugationNumber>()) {
        for (const auto& person : enum_rows<ConjugationPerson>()) {
            conjugation.number = number.value;
            conjugation.person = person.value;
            forms.push_back(conjugation.conjugate(lang, verb));
        }
    }
    // When the first form occurs as often as there are forms, they are all alike and one stands
    // for them, as "goed" does for the English past.
    return std::ranges::count(forms, forms.front()) == std::ssize(forms) ? forms.front() : string_join(forms, ", ");
}

TEST(Conjugation, GivesTheFormsOfTheLanguage) {
    Conjugation conjugation;
    for (const std::string& line : string_split(read_file(test::source_file("language/verbs.txt")).value(), '\n')) {
        // Blank lines and those that begin with # hold no case.
        if (line.empty() || line.starts_with('#'))
            continue;
        auto fields = string_split(line, '|');
        // A fatal check, since the fields are read by index below.
        ASSERT_EQ(fields.size(), 4U) << line;
        // Trimmed in place, so the columns of the file may be padded with spaces.
        std::ranges::transform(fields, fields.begin(), string_trim);
        EXPECT_EQ(forms_of(conjugation, enum_from_code<I18nLang>(fields[0]), fields[1], fields[2]), fields[3]) << line;
    }
}

TEST(Conjugation, EveryOfferedTenseChangesEveryListedVerb) {
    Conjugation conjugation;
    for (const I18nLang lang : {I18nLang::ES, I18nLang::CA, I18nLang::GL, I18nLang::IT, I18nLang::PT}) {
        // The groups of this file are the verbs, so a verb added to the table is tested without a
        // change here.
        const auto table = KeyFile::load(util_data_filename("conjugation") / enum_code(lang) / "irregular").value();
        for (const std::string& verb : table.groups()) {
            // The first tense of the list is left out and not held to the rule that the form
            // differs from the verb.
            for (const ConjugationTense tense : Conjugation::tense_list_full(lang).subspan(1)) {
                conjugation.number = ConjugationNumber::PLURAL;
                conjugation.tense = tense;
                EXPECT_NE(conjugation.conjugate(lang, verb), verb) << enum_code(tense);
            }
        }
    }
}

TEST(Conjugation, TheRulesGiveWhatTheTableLacks) {
    ASSERT_TRUE(make_folder(test::scratch("es")));
    // An empty place between semicolons is a gap for the rules to fill. "uno;;tres" gives "uno,
    // amas, tres", and the plural, which the entry does not reach, follows the rules too.
    ASSERT_TRUE(util_set_file_contents(test::scratch("es/irregular"),
                                       "[amar]\npresent_simple=uno;;tres\nimperative=dos;tres\npast_perfect=uno\n"));
    Conjugation conjugation(test::scratch());

    EXPECT_EQ(forms_of(conjugation, I18nLang::ES, "amar", "present_simple"), "uno, amas, tres, amamos, amáis, aman");
    // The imperative's entry begins at the second person: "dos" is for it and "tres" for the
    // third, whose form the first person repeats.
    EXPECT_EQ(forms_of(conjugation, I18nLang::ES, "amar", "imperative"), "tres, dos, tres, amemos, amad, amen");
    EXPECT_TRUE(forms_of(conjugation, I18nLang::ES, "amar", "past_perfect").starts_with("uno, habías amado"));
    EXPECT_EQ(forms_of(conjugation, I18nLang::EN, "go", "past_simple"), "goed"); // It has no table here.
}

TEST(Conjugation, ASubjectImpliesItsPersonAndNumber) {
    using enum I18nLang;
    // A subject's place in its row is the answer expected: the first three are the singular
    // persons and the last three the plural ones. Null means no case, and a short row is filled up
    // with nulls. "boss" and "autobus" must stay singular despite their s, and the French "nous"
    // is taken like a plain noun.
    const std::vector<std::pair<I18nLang, std::array<const char*, 6>>> subjects = {
        {EN, {"I", "you", "boss", "We", nullptr, "they"}},
        {EN, {nullptr, nullptr, "", nullptr, nullptr, "dogs"}},
        {ES, {"yo", "vos", "usted", "nosotras", "vosotros", "ustedes"}},
        {CA, {"jo", "tu", "vostè", "nosaltres", "vós", "vostès"}},
        {GL, {"eu", "ti", "ela", "nós", "vós", "elas"}},
        {IT, {"io", "tu", "lei", "noi", "voi", "loro"}},
        {IT, {nullptr, nullptr, "autobus", nullptr, nullptr, "gatti"}},
        {PT, {"eu", "tu", "você", "NÓS", "vós", "eles"}},
        {FR, {nullptr, nullptr, "nous"}},
    };
    for (const auto& [lang, nouns] : subjects) {
        for (int form = 0; form < std::ssize(nouns); ++form) {
            if (!nouns.at(form))
                continue;
            // Place 4 gives person 4 % 3 = 1 and number 4 / 3 = 1, the second person plural, as
            // both enums count from 0.
            const Conjugation::Subject expected{ConjugationPerson{form % 3}, ConjugationNumber{form / 3}};
            EXPECT_EQ(Conjugation::guess_noun_person_number(lang, nouns.at(form)), expected) << nouns.at(form);
        }
    }
}

} // namespace
} // namespace koralu
