#include "base/key-file.h"
#include "base/text.h"
#include "base/zip.h"
#include "support/symbol-fixture.h"

#include <gmock/gmock.h>

#include <array>
#include <initializer_list>
#include <map>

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
            // A picture with English text may leave a language to the picture that shows the thing.
            if (fields.at(column).empty())
                continue;
            const std::string word = string_split(fields[column], ',').front();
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
        {I18nLang::EN, "kind", "koralu1F44D"},                                               // good
        {I18nLang::EN, "anything", "koralusome"},                                            // some
        {I18nLang::EU, "gauza", "koralu1F4AA"},                                              // can
        {I18nLang::RU, "себя", "koraluyou"},                                                 // you
        {I18nLang::FR, "sauver", "koralu1F4BE"},                                             // to keep a file
        {I18nLang::IT, "modo", "koralu1F6E3"},                                               // road
        {I18nLang::ES, "dificultad", "koralu26A0"},                                          // danger
        {I18nLang::EN, "let", "koraluleave"},       {I18nLang::EN, "thanks", "koralu1F64F"}, // please
        {I18nLang::ES, "seguro", "koralu1F512"},                                             // a padlock
    };
    for (const auto& [lang, word, other] : cases) {
        SymbolLibrary library(FOLDER, lang);
        load_and_wait(library);
        SymbolResults results;
        library.search(results, word, 0);
        EXPECT_EQ(std::ranges::count(ids_of(results), std::string(other)), 0) << word;
    }
}

// The first picture of a search in one language, or none, from the library loaded once for each language.
class FirstPicture {
public:
    std::string operator()(I18nLang lang, const std::string& word) {
        SymbolResults results;
        library(lang).search(results, word, 1);
        return results.empty() ? "" : results[0].symbol->id.substr(std::string_view("koralu").size());
    }

    // Every picture that the search finds, in its order.
    std::vector<std::string> all(I18nLang lang, const std::string& word) {
        SymbolResults results;
        library(lang).search(results, word, 0);
        return ids_of(results);
    }

private:
    SymbolLibrary& library(I18nLang lang) {
        auto& library = libraries_[lang];
        if (!library) {
            library = std::make_unique<SymbolLibrary>(FOLDER, lang);
            load_and_wait(*library);
        }
        return *library;
    }

    std::map<I18nLang, std::unique_ptr<SymbolLibrary>> libraries_;
};

// A word of a language, and the picture that its search must offer first.
struct WordAndPicture {
    I18nLang lang;
    const char* word;
    const char* picture;
};

void expect_first_pictures(std::initializer_list<WordAndPicture> cases) {
    FirstPicture first_picture;
    for (const auto& [lang, word, picture] : cases)
        EXPECT_EQ(first_picture(lang, word), picture) << enum_code(lang) << ": " << word;
}

// A man, a woman, a person, a child, a house, a father and a mother are what they are called in every language: never
// a kiss, a couple, a family or the parents at Christmas that also carry the word.
TEST(OwnSymbols, ThePlainPictureOfAPersonOrAHomeComesFirst) {
    const std::array<const char*, 7> pictures = {"1F468", "1F469", "human", "child", "1F3E0", "father", "mother"};
    const struct {
        I18nLang lang;
        std::array<const char*, 7> words; // Spellings of one word apart by spaces.
    } cases[] = {
        {I18nLang::EN, {"man", "woman", "person", "child", "house home", "father dad", "mother mum"}},
        {I18nLang::ES, {"hombre", "mujer", "persona", "niño", "casa", "padre papá", "madre mamá"}},
        {I18nLang::FR, {"homme", "femme", "personne", "enfant", "maison", "père papa", "mère maman"}},
        {I18nLang::IT, {"uomo", "donna", "persona", "bambino", "casa", "padre papà", "madre mamma"}},
        {I18nLang::RU, {"мужчина", "женщина", "человек", "ребёнок ребенок", "дом", "отец папа", "мать мама"}},
        {I18nLang::PT, {"homem", "mulher", "pessoa", "criança", "casa", "pai", "mãe"}},
        {I18nLang::CA, {"home", "dona", "persona", "nen", "casa", "pare papa", "mare mama"}},
        {I18nLang::EU, {"gizon gizona", "emakume", "pertsona", "ume", "etxe etxea", "aita", "ama"}},
        {I18nLang::GL, {"home", "muller", "persoa", "neno", "casa", "pai", "nai"}},
    };
    FirstPicture first_picture;
    for (const auto& [lang, words] : cases)
        for (std::size_t i = 0; i < pictures.size(); ++i)
            for (const std::string& word : string_split(words[i], ' '))
                EXPECT_EQ(first_picture(lang, word), pictures[i]) << enum_code(lang) << ": " << word;
}

// The little words, the verbs and the everyday words that found another picture first, or none.
TEST(OwnSymbols, AnEverydayWordFindsThePictureThatShowsItFirst) {
    expect_first_pictures({
        // Spanish possessives and demonstratives, which are found only as a picture's whole name.
        {I18nLang::ES, "mi", "mine"},
        {I18nLang::ES, "tu", "your"},
        {I18nLang::ES, "su", "his"},
        {I18nLang::ES, "este", "it"},
        {I18nLang::ES, "ese", "that"},
        // Russian perfectives and their commands, and words with ё as they are typed, with е.
        {I18nLang::RU, "помочь", "help"},
        {I18nLang::RU, "помоги", "help"},
        {I18nLang::RU, "посмотреть", "look"},
        {I18nLang::RU, "посмотри", "look"},
        {I18nLang::RU, "смочь", "1F4AA"},
        {I18nLang::RU, "простить", "sorry"},
        {I18nLang::RU, "простите", "sorry"},
        {I18nLang::RU, "ее", "she"},
        {I18nLang::RU, "все", "all"},
        {I18nLang::RU, "всё", "all"},
        // A name that two pictures had: the core words' picture keeps it, and the sun is Catalan "sol".
        {I18nLang::ES, "más", "more"},
        {I18nLang::RU, "стоп", "stop"},
        {I18nLang::CA, "sol", "2600"},
        // A picture without English text before one with it.
        {I18nLang::ES, "ok", "1F44C"},
        {I18nLang::FR, "ok", "1F44C"},
        {I18nLang::ES, "volver", "21A9"},
        {I18nLang::FR, "retour", "21A9"},
        // Everyday words that found nothing, and two of the people in the plural.
        {I18nLang::EN, "yeah", "yes"},
        {I18nLang::RU, "порядок", "1F44C"},
        {I18nLang::EN, "men", "1F46C"},
        {I18nLang::ES, "mujeres", "1F46D"},
        // Russian verbs of going and happening with a prefix, and everyday adverbs, which found nothing.
        {I18nLang::RU, "уйти", "go"},
        {I18nLang::RU, "выйти", "out"},
        {I18nLang::RU, "зайти", "in"},
        {I18nLang::RU, "произойти", "happen"},
        {I18nLang::RU, "точно", "2705"},
        {I18nLang::RU, "давно", "before"},
        {I18nLang::RU, "почти", "almost"},
        {I18nLang::RU, "медленно", "1F40C"},
    });
}

// A Basque noun is looked up as the dictionary gives it, without the article, and often typed with it: both forms find
// the plain picture, never a compound or a phrase that holds the bare word (a purse for money, a water buffalo for
// water, open hands, one o'clock).
TEST(OwnSymbols, ABasqueNounFindsItsPlainPictureWithOrWithoutTheArticle) {
    const struct {
        const char* words; // The bare form, then the form with the article.
        const char* picture;
    } cases[] = {
        {"diru dirua", "1F4B0"},      {"esku", "270B"},
        {"ordu ordua", "231A"},       {"ur ura", "water"},
        {"sagar sagarra", "1F34E"},   {"parke parkea", "1F333"},
        {"hitz hitza", "1F4AC"},      {"joko jokoa", "1F3AE"},
        {"film filma", "1F3AC"},      {"arrisku arriskua", "26A0"},
        {"txakur txakurra", "1F415"}, {"bizkar bizkarra", "spine"},
        {"ohe ohea", "1F6CF"},        {"bete betea", "full"},
        {"berri berria", "new"},
    };
    FirstPicture first_picture;
    for (const auto& [words, picture] : cases)
        for (const std::string& word : string_split(words, ' '))
            EXPECT_EQ(first_picture(I18nLang::EU, word), picture) << word;
}

// A picture lettered in English says nothing to whoever reads another language: the word goes to a picture without
// letters, and the lettered one is not offered for it at all.
TEST(OwnSymbols, AWordOfAnotherLanguageFindsNoPictureWithEnglishText) {
    const std::vector<std::string> lettered = {"koralu1F195", "koralu1F4DB", "koralu1F51A", "koralu1F3EB",
                                               "koralu1F4C5", "koralu1F4C6", "koralu1F5D3", "koralu1F4F0",
                                               "koralu1F5F3", "koralu1F193", "koralu1F19A"};
    const WordAndPicture cases[] = {
        {I18nLang::RU, "новый", "new"},    {I18nLang::ES, "nuevo", "new"},    {I18nLang::EU, "berri", "new"},
        {I18nLang::RU, "имя", "name"},     {I18nLang::ES, "nombre", "name"},  {I18nLang::RU, "конец", "finished"},
        {I18nLang::ES, "fin", "finished"}, {I18nLang::RU, "школа", "school"}, {I18nLang::FR, "école", "school"},
        {I18nLang::RU, "месяц", "month"},  {I18nLang::IT, "mese", "month"},   {I18nLang::PT, "jornal", "1F5DE"},
        {I18nLang::CA, "votar", "vote"},   {I18nLang::GL, "libre", "free"},   {I18nLang::IT, "contro", "against"},
    };
    FirstPicture first_picture;
    for (const auto& [lang, word, picture] : cases) {
        EXPECT_EQ(first_picture(lang, word), picture) << enum_code(lang) << ": " << word;
        for (const std::string& id : first_picture.all(lang, word))
            EXPECT_EQ(std::ranges::count(lettered, id), 0) << enum_code(lang) << ": " << word << " finds " << id;
    }
}

// One word of a longer name must not bring that picture before the one that shows the word itself: a slightly sad
// face for "немного", a place of worship for "lugar", an old key for "old".
TEST(OwnSymbols, AWordOfAPhraseFindsThePictureThatShowsItAlone) {
    expect_first_pictures({
        {I18nLang::RU, "немного", "some"},
        {I18nLang::ES, "lugar", "here"},
        {I18nLang::CA, "lloc", "here"},
        {I18nLang::ES, "hace", "make"},
        {I18nLang::EN, "much", "many"},
        {I18nLang::EN, "old", "1F475"},
        {I18nLang::EU, "bota", "26BD"},   // to throw, before a boot for women
        {I18nLang::EU, "ezin", "cannot"}, // before the no-smoking sign
    });
}

// Among equally good hits the plainest picture comes first: ours, then an emoji of one character, then one made of
// several such as a flag, then one with English text.
TEST(OwnSymbols, AtAnEqualScoreThePlainPictureComesFirst) {
    expect_first_pictures({
        {I18nLang::EN, "flag", "1F3F3"},    // not the flag of Andorra
        {I18nLang::EN, "ocean", "1F30A"},   // not the British Indian Ocean Territory
        {I18nLang::ES, "navidad", "1F384"}, // not Christmas Island
        {I18nLang::RU, "лицо", "1F610"},    // not a thinking face
    });
}

// A name stands for one picture in each language, so that the name that a board shows says which picture it is.
TEST(OwnSymbols, NoTwoPicturesShareANameInOneLanguage) {
    const auto bytes = read_file(FOLDER / "metadata");
    const auto archive = bytes ? ZipReader::open(*bytes) : std::nullopt;
    ASSERT_TRUE(archive && archive->find("metadata"));
    const auto file = KeyFile::parse(archive->read(*archive->find("metadata")).value());
    ASSERT_TRUE(file);
    for (const auto& lang : enum_rows<I18nLang>()) {
        std::map<std::string, std::vector<std::string>> pictures;
        for (const std::string& group : file->groups())
            if (const std::string name = file->get_string(group, "name_" + std::string(lang.code)); !name.empty())
                pictures[name].push_back(file->get_string(group, "id"));
        std::vector<std::string> shared;
        for (const auto& [name, ids] : pictures)
            if (ids.size() > 1)
                shared.push_back(name);
        EXPECT_EQ(shared, std::vector<std::string>{}) << lang.code;
    }
}

} // namespace
} // namespace koralu::test
