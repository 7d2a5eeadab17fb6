#include "base/text.h"
#include "support/symbol-fixture.h"

#include <gmock/gmock.h>

namespace koralu::test {
namespace {

const Path FOLDER = util_resource_filename("symbols/koralu");

TEST(OwnSymbols, AreInstalledWithoutTheirSource) {
    EXPECT_EQ(list_folder(FOLDER), (std::vector{FOLDER / "metadata", FOLDER / "symbols"}));
    EXPECT_GE(list_folder(FOLDER / "symbols").size(), 1000u);
}

// What the preferences show of the library: our licence, and each of the others' works with its authors and licence.
TEST(OwnSymbols, NameTheAuthorsAndTheLicenceOfEachOfTheirParts) {
    SymbolLibrary library(FOLDER, I18nLang::EN);
    load_and_wait(library);
    for (const char* credit :
         {"Koralu developers, GNU GPL 3 or later", "Emoji One", "Ranks.com Inc.", "CC BY-SA 4.0",
          "https://github.com/jonathanwiesel/gemojione", "https://creativecommons.org/licenses/by-sa/4.0/",
          "without warranties", "margin of 20 pixels", "500\u00a0×\u00a0500 pixels", "docs/file-formats.md",
          "no technical protection", "Unicode CLDR", "Unicode, Inc.", "Unicode licence"})
        EXPECT_THAT(library.licence(), testing::HasSubstr(credit));
}

// The lines of a table whose header names a language's code above each column.
std::vector<std::string> table_lines(const Path& file) {
    return string_split(string_trim(read_file(source_file(file)).value()), '\n');
}

std::ptrdiff_t column_of(const std::vector<std::string>& lines, std::string_view code) {
    const auto header = string_split(lines.front(), ';');
    return std::ranges::find(header, code) - header.begin();
}

// The library in each language, with the column of the table that holds that language's words.
template <class Visit> void in_every_language(const std::vector<std::string>& lines, Visit visit) {
    for (const auto& lang : enum_rows<I18nLang>()) {
        SymbolLibrary library(FOLDER, lang.value);
        load_and_wait(library);
        visit(lang, library, column_of(lines, lang.code));
    }
}

TEST(OwnSymbols, EveryCoreWordFindsItsPictureFirstInEveryLanguage) {
    const auto lines = table_lines("../data/symbols/core-words.csv");
    in_every_language(lines, [&](const auto& lang, SymbolLibrary& library, std::ptrdiff_t column) {
        for (const std::string& line : lines | std::views::drop(1)) {
            const auto fields = string_split(line, ';');
            const std::string word = string_split(fields.at(column), ',').front();
            SymbolResults results;
            library.search(results, word, 1);
            EXPECT_EQ(ids_of(results), std::vector{"koralu" + fields[0]}) << lang.code << ": " << word;
            if (lang.value == I18nLang::EN && !results.empty()) {
                EXPECT_EQ(results[0].picture().value().source_size(), (Size{500, 500})) << word;
            }
        }
    });
}

// The words that boards are made of, each as a carer would type it: pronouns, the commonest verbs and some of their
// forms, times, amounts, the little words, feelings, places and things.
TEST(OwnSymbols, EveryWordOfTheCoreVocabularyFindsAPictureInEveryLanguage) {
    const auto lines = table_lines("own-symbols/core-vocabulary.csv");
    in_every_language(lines, [&](const auto& lang, SymbolLibrary& library, std::ptrdiff_t column) {
        std::vector<std::string> unfound;
        for (const std::string& line : lines | std::views::drop(1)) {
            const std::string word = string_split(line, ';').at(column);
            SymbolResults results;
            if (!library.search(results, word, 0) || results.empty())
                unfound.push_back(word);
        }
        EXPECT_EQ(unfound, std::vector<std::string>{}) << lang.code;
    });
}

// Words that sit near a picture's meaning without being what it shows: a search for them must not offer it, or a board
// gets a picture that says something else.
TEST(OwnSymbols, AWordDoesNotFindAPictureThatShowsSomethingElse) {
    const struct {
        I18nLang lang;
        const char* word;
        const char* other;
    } cases[] = {
        {I18nLang::EN, "kind", "koralu1F44D"},      // good
        {I18nLang::EN, "anything", "koralusome"},   // some
        {I18nLang::EU, "gauza", "koralu1F4AA"},     // can
        {I18nLang::RU, "себя", "koraluyou"},        // you
        {I18nLang::FR, "sauver", "koralu1F4BE"},    // to keep a file
        {I18nLang::IT, "modo", "koralu1F6E3"},      // road
        {I18nLang::ES, "dificultad", "koralu26A0"}, // danger
    };
    for (const auto& [lang, word, other] : cases) {
        SymbolLibrary library(FOLDER, lang);
        load_and_wait(library);
        SymbolResults results;
        library.search(results, word, 0);
        EXPECT_EQ(std::ranges::count(ids_of(results), std::string(other)), 0) << word;
    }
}

} // namespace
} // namespace koralu::test
