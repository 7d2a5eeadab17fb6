/*
 * Covers the search index, the dictionary that puts a user's own words before a language's, and
 * the installed word lists. A Dictionary loads in the background, so tests call wait_for() before
 * they search, while some add words or load again without waiting to test just that. User files
 * are made in the scratch folder and read back to see what add() stored. Words beginning with zz
 * keep the language's own words out of a search.
 */
#include "language/dictionary.h"

#include "base/paths.h"
#include "language/word-file.h"
#include "support/main-loop.h"
#include "support/run-tests.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace koralu {
namespace {

using Words = std::vector<std::string>;

Path user_file(const char* name, std::string_view contents) {
    const Path path = test::scratch(name);
    EXPECT_TRUE(util_set_file_contents(path, contents));
    return path;
}

void wait_for(const Dictionary& dictionary) {
    // A fatal check needs a function that returns nothing. It leaves this helper but not the test
    // that called it.
    ASSERT_TRUE(test::run_until([&] { return !dictionary.loading(); }));
}

// The first words of the shipped English list that the text begins, as the dictionary offers them.
Words english_words(const std::string& text, std::size_t count) {
    Words words = read_word_file(util_data_filename("dicts/en")).value();
    // Words of fewer than three bytes are not offered, so they are dropped here as well to keep
    // the two lists in step.
    std::erase_if(words, [](const std::string& word) { return word.size() < 3; });
    Words found;
    WordIndex(words).search(text, found);
    // Cuts the list to the count. Were fewer found, it would be filled up with empty words and the
    // comparison would fail.
    found.resize(count);
    return found;
}

TEST(WordIndex, FindsWhatAScanFindsInTheSameOrder) {
    // The list mixes accents, ligatures, an apostrophe, a middle dot, a hyphen, Cyrillic, phrases
    // and an entry without letters, as these are where an index could part from a scan.
    const Words words = {"gran casa", "Casa", "boca", "cançó", "café",     "caca casa", "l'àvia", "Straße",
                         "col·legi",  "ЁЛКА", "cœur", "ﬁn",    "week-end", "casa",      "+++"};
    const WordIndex index(words);
    for (const char* text :
         {"ca",     "CA",    "casa gr", "gr gr", "canc", "canç", "café", "cafe", "cafè",    "avia", "l'",
          "strass", "col·l", "ёл",      "elk",   "coeu", "fi",   "end",  "zz",   "casa zz", "",     "+"}) {
        Words scanned;
        // GLib's own matcher is the standard, with alternates accepted so that plain letters find
        // accented ones. copy_if keeps the order of the list, which the index has to keep too.
        std::ranges::copy_if(words, std::back_inserter(scanned),
                             [&](const std::string& word) { return g_str_match_string(text, word.c_str(), true); });
        Words found;
        index.search(text, found);
        EXPECT_EQ(found, scanned) << text;
    }
}

// Russian is mostly typed with е where ё is written. A word written with е is found only by е, as "cafe" is not
// found by "café".
TEST(WordIndex, TakesEForYoAsAPlainLetterForAnAccentedOne) {
    const WordIndex index(
        {"ребёнок", "Идёт", "ещё", "все", "всё", "ёлка", "елка", "трёхзвёздочный", "её", "гость ёжика"});
    // Typed "все" finds both words, but "всё" just itself. A match starts at the beginning of a
    // word, so "рёб" does not find "ребёнок", while "Ё" does find the second word of "гость
    // ёжика". The typed words may come in another order than the phrase has them.
    const struct {
        const char* typed;
        Words found;
    } cases[] = {
        {"ребе", {"ребёнок"}},
        {"ребё", {"ребёнок"}},
        {"ИДЕ", {"Идёт"}},
        {"еще", {"ещё"}},
        {"все", {"все", "всё"}},
        {"всё", {"всё"}},
        {"ел", {"ёлка", "елка"}},
        {"ёл", {"ёлка"}},
        {"Ё", {"ёлка", "гость ёжика"}},
        {"е", {"ещё", "ёлка", "елка", "её", "гость ёжика"}},
        {"трехзвезд", {"трёхзвёздочный"}},
        {"ее", {"её"}},
        {"еж гост", {"гость ёжика"}},
        {"рёб", {}},
    };
    for (const auto& [typed, found] : cases) {
        Words searched;
        index.search(typed, searched);
        EXPECT_EQ(searched, found) << typed;
    }
}

TEST(WordIndex, TellsTheTypedBeginningOfAPhraseFromOtherWords) {
    // Each typed word but the last must be a whole word of the phrase, in its place: "mi di disp"
    // fails at "di". Case, the kind of space and the kind of apostrophe make no difference, but
    // typed punctuation does. Unlike in the index, an accent or a ё on either side matches the
    // plain letter. Empty text begins nothing.
    const struct {
        const char* typed;
        const char* phrase;
        bool begins;
    } cases[] = {
        {"mi disp", "mi dispiace", true},
        {"Mi  DISP", "mi\tdispiace", true},
        {"до свид", "до свидания", true},
        {"ДО свид", "до свидания", true},
        {"ti disp", "mi dispiace", false},
        {"disp", "mi dispiace", false},
        {"mi dispiace", "mi dispiace", true},
        {"mi dispiace tanto", "mi dispiace", false},
        {"mi di disp", "mi dispiace", false},
        {"perche n", "perché no", true},
        {"perché n", "perche no", true},
        {"perchè n", "perché no", true},
        {"c'e u", "c’è un", true},
        {"еще р", "ещё раз", true},
        {"все хор", "всё хорошо", true},
        {"всё хор", "все хорошо", true},
        {"mi, disp", "mi dispiace", false},
        {"no. gr", "no grazie", false},
        {"l'am", "l'amico mio", true},
        {"la m", "l'amico mio", false},
        {"", "mi dispiace", false},
    };
    for (const auto& [typed, phrase, begins] : cases)
        EXPECT_EQ(begins_phrase(typed, phrase), begins) << typed << " / " << phrase;
}

TEST(Dictionary, OffersTheUsersUsableLinesBeforeTheLanguages) {
    Dictionary dictionary;
    // The first line is a heading and not offered. Length counts in bytes, so "yo" is too short
    // and "él", with three, is not. The byte FF is not valid UTF-8 and is replaced by U+FFFD. The
    // last word has no line end and must still be read.
    dictionary.load(I18nLang::EN, user_file("ana", "header\r\nwaffle\r\nyo\r\nél\r\n\r\nbad\xff\r\nwalrus"));
    wait_for(dictionary);

    // An empty search offers the whole list, the user's words first. Four of them and two of the
    // language make up the six compared.
    Words found = dictionary.search("");
    found.resize(6);
    const Words english = english_words("", 2);
    EXPECT_EQ(found, (Words{"waffle", "él", "bad\uFFFD", "walrus", english[0], english[1]}));
}

TEST(Dictionary, AnAddedWordComesFirstAndTheFileKeepsEveryLine) {
    // "yo" is too short to be offered, but it has to stay in the file when other words are added.
    const Path file = user_file("ana", "[user]\nzzgato\nyo\n");
    Dictionary dictionary;
    dictionary.load(I18nLang::ES, file);
    dictionary.add("zzperro"); // While the load is under way.
    wait_for(dictionary);
    dictionary.add("zzloro");

    // Neither a word that it holds nor one that is on its way from the file is stored again.
    for (const char* again : {"zzloro", "ZZPerro", "zzgato", "casa"})
        dictionary.add(again);
    // The word is added while this second load is under way, so it must be recognised as one that
    // the file already holds.
    dictionary.load(I18nLang::ES, file);
    dictionary.add("zzgato");

    // Read without waiting for the load, so add() has written the file by the time it returns. New
    // words go right below the heading, the newest first.
    EXPECT_EQ(read_file(file), "[user]\nzzloro\nzzperro\nzzgato\nyo\n");
    wait_for(dictionary);
    EXPECT_EQ(dictionary.search("zz"), (Words{"zzloro", "zzperro", "zzgato"}));
    dictionary.load(I18nLang::ES, file);
    wait_for(dictionary);
    EXPECT_EQ(dictionary.search("zz"), (Words{"zzloro", "zzperro", "zzgato"}));
}

TEST(Dictionary, AUsersWordWithEForYoIsOfferedAsTheUserWroteIt) {
    const Path file = user_file("ana", "[user]\n");
    Dictionary dictionary;
    dictionary.load(I18nLang::RU, file);
    wait_for(dictionary);
    // The search treats "еще" as a way to type "ещё", yet adding it must store it as a word of its
    // own.
    dictionary.add("еще");

    EXPECT_EQ(read_file(file), "[user]\nеще\n");
    const Words found = dictionary.search("еще");
    // At most two words are compared, and the minimum keeps the range inside a shorter result,
    // which then fails the check instead of reading past the end.
    EXPECT_EQ(Words(found.begin(), found.begin() + std::min<std::size_t>(found.size(), 2)), (Words{"еще", "ещё"}));
}

TEST(Dictionary, TheNextUserNeverSeesTheWordsOfTheLast) {
    Dictionary dictionary;
    dictionary.load(I18nLang::CA, user_file("ana", "[user]\nzzana\n"));
    // Neither this word nor the first user's file has been waited for when the next load begins,
    // so a late result of the first load must be thrown away.
    dictionary.add("zzsecret");
    // The folder does not exist yet. Adding a word has to make it, along with a file that begins
    // with the heading.
    const Path new_user = test::scratch("profiles/ben/dictionary");
    dictionary.load(I18nLang::EN, new_user);
    wait_for(dictionary);
    dictionary.add("zzben");

    EXPECT_EQ(dictionary.search("zz"), Words{"zzben"});
    EXPECT_EQ(read_file(new_user), "[user]\nzzben\n");
}

TEST(Dictionary, AUserFileThatCannotBeReadIsNotReplaced) {
    // Not even the administrator can read this.
    const Path file = test::scratch("ana");
    std::filesystem::create_symlink("/proc/self/mem", file);
    EXPECT_EQ(read_word_file(file), std::nullopt);

    Dictionary dictionary;
    dictionary.load(I18nLang::EN, file);
    wait_for(dictionary);
    dictionary.add("waffle");

    // Had the file been written anew in place of the old one, the link would have become an
    // ordinary file. The word is still offered from memory.
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(dictionary.search("wa").at(0), "waffle");
    EXPECT_EQ(dictionary.search("wa").at(1), english_words("wa", 1).at(0));
    EXPECT_EQ(test::take_warnings(), std::vector{"The new word was not saved in " + file.string()});
}

// Words that are said all the time, everyday words a user needs, and the inflected forms that people type: each must
// be among the first five predictions once its first three letters are typed.
TEST(WordLists, OfferTheWordsMostSaidAfterThreeLetters) {
    const std::map<std::string, Words> said = {
        {"en", {"the", "you", "what", "want", "don't", "I'm", "hungry", "toilet", "pain", "please"}},
        {"es", {"que", "quiero", "tengo", "estoy", "gracias", "hambre", "baño", "dolor", "ayuda"}},
        {"fr", {"pas", "vous", "veux", "merci", "toilettes", "aide"}},
        {"it", {"non", "sono", "voglio", "grazie", "fame", "bagno", "aiuto"}},
        {"ru", {"что", "хочу", "спасибо", "туалет", "помощь"}},
        {"pt", {"não", "você", "quero", "obrigado", "fome", "casa de banho", "ajuda"}},
        {"ca", {"que", "vull", "estic", "tinc", "gràcies", "gana", "lavabo", "ajuda", "amb", "del"}},
        {"eu", {"nahi", "dut", "naiz", "dago", "dira", "gose", "laguntza", "zer", "uste"}},
        {"gl", {"que", "quero", "estou", "teño", "grazas", "fame", "unha", "axuda", "pola"}},
    };
    for (const auto& [code, words] : said) {
        Words list = read_word_file(util_data_filename("dicts") / code).value();
        // The same cut by bytes as in english_words(), so the places counted below are those the
        // dictionary would offer.
        std::erase_if(list, [](const std::string& word) { return word.size() < 3; });
        const WordIndex index(std::move(list));
        for (const std::string& word : words) {
            Words offered;
            // Three characters and not three bytes: the offset in "baño" is 4, as ñ takes two
            // bytes, and in "что" it is 6.
            index.search(std::string(word, 0, g_utf8_offset_to_pointer(word.c_str(), 3) - word.c_str()), offered);
            // The minimum only ever shortens the list; a plain resize to 5 would add empty words.
            offered.resize(std::min<std::size_t>(offered.size(), 5));
            EXPECT_THAT(offered, testing::Contains(word)) << code;
        }
    }
}

TEST(WordLists, EveryLanguageHasALongListWithoutRepeats) {
    for (const auto& lang : enum_rows<I18nLang>()) {
        const Words words = read_word_file(util_data_filename("dicts") / lang.code).value();
        EXPECT_GE(words.size(), 20'000U) << lang.code;
        // A set drops repeats, so equal sizes mean there were none. The comparison is exact: words
        // that differ in case count as two.
        EXPECT_EQ(std::set(words.begin(), words.end()).size(), words.size()) << lang.code;
    }
}

} // namespace
} // namespace koralu
