/*
 * Tests the way from a stored library to the pictures in a search. SymbolIndex is given symbols
 * directly and checked for its relevances; SymbolLibrary reads one library's metadata in the
 * background and searches it; SymbolLibraries joins several in the user's order; SymbolPreviews
 * loads the pictures of the hits. Loading must finish before a search finds anything, and its
 * results arrive through the main loop, so the tests either wait for them or hold the loop back on
 * purpose.
 */
#include "base/zip.h"
#include "support/symbol-fixture.h"
#include "symbols/symbol-previews.h"

#include <glibmm/datetime.h>

#include <gmock/gmock.h>

namespace koralu::test {
namespace {

using enum I18nLang;
using testing::ElementsAre;

// Puts the text into an archive at the one place that these tests load from, so a second call
// replaces the first library. Another `entry` gives a sound archive that lacks its metadata.
Path write_metadata(const std::string& text, const std::string& entry = "metadata") {
    ZipWriter archive;
    archive.add_file(entry, text);
    put_file(scratch("library/metadata"), archive.to_bytes().value());
    return scratch("library");
}

// The local day, which a library gives as its date when the stored one cannot be read.
std::chrono::year_month_day today() {
    const auto now = Glib::DateTime::create_now_local();
    return std::chrono::year(now.get_year()) / now.get_month() / now.get_day_of_month();
}

// Words are matched whole, so "wat" does not find "water", but case, punctuation and a stray byte
// do no harm. A relevance can exceed 1: "bye" in "bye bye" gives 4/3. Accents may be left out of
// the query, and in Spanish "yo" is found as a name in lower case but not as "Yo" or as a synonym.
TEST(SymbolIndex, WeighsNamesSynonymsAndMinorWords) {
    const struct {
        I18nLang lang;
        SymbolLibrarySymbol symbol;
        const char* query;
        float relevance; // 0 for not found.
    } cases[] = {
        {EN, named("Water"), " WATER! ", 1},
        {EN, named("water"), "wat", 0},
        {EN, named("water"), " ?! ", 0},
        {EN, named("water"), "water\xff", 1},
        {EN, named("on", {}, SymbolLibraryWordType::PREPOSITION), "on", 0.5},
        {EN, named("why", {}, SymbolLibraryWordType::QUESTION), "why", 1},
        {EN, named("glass of water"), "water", 0.5},
        {EN, named("hot dog"), "dog hot", 1},
        {EN, named("bye bye"), "bye", 4 / 3.f},
        {EN, named("sofa", {"couch", "long couch"}), "couch", 0.5},
        {EN, named("sofa", {"couch"}), "sofa couch", 2 / 3.f},
        {EN, named("sofa", {"couch"}), "couch sofa", 1},
        {EN, named("", {"crème"}), "creme", 1},
        {EN, named("café"), "cafe", 2 / 3.f},
        {EN, named("café"), "CAFÉ", 2 / 3.f},
        {EN, named("cafe café"), "cafe", 2 / 3.f},
        {EN, named("la la land"), "la", 1},
        {ES, named("yo"), "yo", 1},
        {ES, named("Yo"), "yo", 0},
        {ES, named("mismo", {"yo"}), "yo", 0},
        {ES, named("vaso de agua"), "de", 0},
        {ES, named("vaso de agua"), "de agua", 0.8},
    };
    // Bound by value, as the cases are const and the symbol still needs an id.
    for (auto [lang, symbol, query, relevance] : cases) {
        SymbolIndex index(lang);
        symbol.id = "id";
        index.add(symbol);
        const auto hits = index.search(query, "");
        // There is one symbol in the index, so the count is 1 or 0, the same as the comparison
        // gives.
        EXPECT_EQ(hits.size(), relevance > 0) << symbol.name << " / " << query;
        EXPECT_FLOAT_EQ(hits.empty() ? 0 : hits[0].relevance, relevance) << symbol.name << " / " << query;
    }
}

TEST(SymbolLibrary, AppendsTheBestHitsWithinTheBound) {
    SymbolLibrary library(write_library("koralu", {named("big red dog"), named("hound", {"dog"}), named("dog")}), EN);
    SymbolResults results;
    // Nothing is loaded yet, so the search fails and adds nothing.
    EXPECT_FALSE(library.search(results, "dog", 0));
    load_and_wait(library);

    EXPECT_FALSE(library.search(results, "", 0));
    // A bound of 0 is none, so this adds s2, s0 and s1, best first. The next call finds its three
    // places taken and adds nothing. The one after has room for a fourth and passes over s2, so it
    // adds s0 again. The last allows three where there are four already, and returns false.
    EXPECT_TRUE(library.search(results, "dog", 0));
    EXPECT_TRUE(library.search(results, "dog", 3));
    EXPECT_TRUE(library.search(results, "dog", 4, "s2"));
    EXPECT_FALSE(library.search(results, "dog", 3));
    EXPECT_THAT(ids_of(results), ElementsAre("s2", "s0", "s1", "s0"));
}

TEST(SymbolLibrary, ReadsItsOwnLanguageAcrossGapsAndRefusesAnIdThatIsAPath) {
    // The count of 5 covers S0 to S4, so S5 is not read. S0 and S2 are missing, and S3 is refused
    // for its id, which leaves S1 and S4.
    const Path folder = write_metadata("[File]\nn_symbols=5\nfull_name=Set\nlicence=Free\ndate=never\n"
                                       "[S1]\nid=a\nword_type=proper_noun\nname_es=Ana\nsynonyms_es=ana;tía;\n"
                                       "category_es=Gente\nname_en=Ann\n"
                                       "[S3]\nid=../../secret\nname_es=Ana\n"
                                       "[S4]\nid=b\nword_type=proper-noun\nname_es=Ana\n"
                                       "[S5]\nid=c\nname_es=Ana\n");
    SymbolLibrary library(folder, ES);
    load_and_wait(library);
    EXPECT_EQ(library.full_name() + library.licence(), "SetFree");
    // "never" is no date, so today's takes its place.
    EXPECT_EQ(library.date(), today());
    EXPECT_EQ(library.n_symbols(), 2);
    EXPECT_EQ(library.n_tokens(), 4);

    SymbolResults results;
    library.search(results, "ana ann", 0);
    ASSERT_THAT(ids_of(results), ElementsAre("b", "a"));
    EXPECT_EQ(results[1].symbol->word_type, SymbolLibraryWordType::PROPER_NOUN);
    EXPECT_EQ(results[1].symbol->category, "Gente");
    // Its word type is spelt with a hyphen, which is not recognised; the one with an underscore
    // is.
    EXPECT_EQ(results[0].symbol->word_type, SymbolLibraryWordType::OTHER);
}

TEST(SymbolLibrary, TakesNoLongerForAStoredCountFarBeyondItsSymbols) {
    // Trying each index up to the count would take some two thousand million steps, so the reader
    // has to go by the groups that are there. S-1 and S08 are not accepted as indexes, which
    // leaves S2000000000 and S7.
    SymbolLibrary library(write_metadata("[File]\nn_symbols=2147483647\n[S2000000000]\nid=b\nname_en=b\n"
                                         "[S7]\nid=a\nname_en=a\n[S-1]\nid=c\n[S08]\nid=d\n"),
                          EN);
    load_and_wait(library);
    EXPECT_EQ(library.n_symbols(), 2);
}

TEST(SymbolLibrary, TellsTheDayItWasBuilt) {
    SymbolLibrary library(write_metadata("[File]\ndate=2024-05-06T12:00:00Z"), EN);
    load_and_wait(library);
    // Only the day is kept of the stored time.
    EXPECT_EQ(library.date(), std::chrono::year(2024) / 5 / 6);
}

TEST(SymbolLibrary, OnlyTheLatestLoadCountsAndABrokenOneLeavesItUnloaded) {
    // Empty metadata, text that is no key file, an archive without the right entry, and a file
    // that is no archive.
    const std::function<void()> breakages[] = {[] { write_metadata(""); }, [] { write_metadata("no key file"); },
                                               [] { write_metadata("[File]", "other"); },
                                               [] { put_file(scratch("library/metadata"), "no archive"); }};
    for (const auto& breakage : breakages) {
        SymbolLibrary library(write_metadata("[File]\nfull_name=First"), EN);
        library.load_async();
        g_usleep(30'000); // Lets the first load post its result.
        breakage();
        library.load_async();
        // Only now does the main loop run and deliver the results. That of the first load is out
        // of date and must be dropped, or the name "First" would appear.
        run_for(50ms);
        EXPECT_FALSE(library.loaded());
        EXPECT_EQ(library.full_name(), "");
    }
}

TEST(SymbolLibraries, AreSearchedInTheUsersOrderAndKeepTheirPicturesApart) {
    // The last argument is the colour of the first symbol's picture, and the following ones count
    // up from it. Both libraries use the ids s0 to s2, so mixing up their pictures would show in
    // the colours.
    write_library("koralu", std::vector(3, named("dog")), 0x100);
    write_library("bliss", std::vector(3, named("dog")), 0x200);
    write_library("unknown", {named("dog")});
    Property<SymbolLibraries::Names> order{{"koralu", "arasaac", "bliss"}};
    SymbolLibraries libraries(order, scratch("symbols"));
    load_and_wait(libraries);
    libraries.load(); // A second load would empty them for a while.
    // Neither "unknown", which the order does not name, nor arasaac, which has no folder, is
    // listed.
    EXPECT_THAT(libraries.names(), ElementsAre("bliss", "koralu"));

    const auto colours = [](const SymbolResults& results) {
        std::vector<std::optional<Picture>> pictures;
        std::ranges::transform(results, std::back_inserter(pictures), &SymbolLibrarySearchResult::picture);
        // All the pictures are fetched before the first colour is read, so a fetch that spoiled an
        // earlier picture would show.
        std::vector<int> colours;
        std::ranges::transform(pictures, std::back_inserter(colours), colour_of);
        return colours;
    };
    // Koralu fills three of the four places and bliss gets the one left. After the change of
    // order, `search_each` takes two from each library, bliss first, without a new load.
    EXPECT_THAT(colours(libraries.search_first("dog", 4, "")), ElementsAre(0x100, 0x101, 0x102, 0x200));
    order = {"bliss", "koralu"};
    EXPECT_THAT(colours(libraries.search_each("dog", 2)), ElementsAre(0x200, 0x201, 0x100, 0x101));

    // The metadata still lists both symbols, so they are found, but without a picture, which reads
    // as -1.
    put_file(scratch("symbols/bliss/symbols/s0"), "no image");
    remove_path(scratch("symbols/bliss/symbols/s1"));
    load_and_wait(libraries);
    EXPECT_THAT(colours(libraries.search_first("dog", 3, "")), ElementsAre(-1, -1, 0x202));
}

TEST(SymbolPreviews, ANewSearchOrTheEndCancelsTheLoader) {
    std::vector symbols(20, named("dog"));
    symbols.push_back(named("cat"));
    SymbolLibrary library(write_library("koralu", symbols), EN);
    load_and_wait(library);
    SymbolResults dogs, cats;
    library.search(dogs, "dog", 0);
    library.search(cats, "cat", 0);

    int arrivals = 0;
    {
        SymbolPreviews previews({90, 90});
        previews.arrived.connect([&] { ++arrivals; });
        previews.load(dogs);
        g_usleep(30'000); // Lets it post pictures that nobody wants any more.
        previews.load(cats);
        // Nothing can have arrived yet, as the main loop has not run since the load.
        EXPECT_FALSE(previews.of(cats[0]));
        ASSERT_TRUE(run_until([&] { return bool(previews.of(cats[0])); }));
        EXPECT_EQ(size_of(previews.of(cats[0])), (Size{90, 90}));

        // Loading the same results again keeps the picture that is there already.
        previews.load(cats);
        EXPECT_TRUE(previews.of(cats[0]));
        // The previews end with this load under way, and what it may have posted must not reach
        // them.
        previews.load(dogs);
    }
    run_pending();
    // The cat's picture is the only arrival: those of the dogs were dropped, first by the new
    // search and then by the end of the previews.
    EXPECT_EQ(arrivals, 1);
}

} // namespace
} // namespace koralu::test
