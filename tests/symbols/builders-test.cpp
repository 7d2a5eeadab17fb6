/*
 * Runs build_symbol_libs on small sources in the scratch folder and checks what it prints and
 * leaves behind. The tests put pictures and a catalogue in place, call `build`, and then look at
 * `console`, at the metadata and at the stored pictures. A library is passed over, without failing
 * the build, if its catalogue is absent or its symbols folder exists already, so a test that wants
 * a second real build must empty the scratch folder first. A broken catalogue makes the status
 * nonzero, but the koralu library beside it is still built.
 */
#include "base/key-file.h"
#include "base/scramble.h"
#include "base/text.h"
#include "base/zip.h"
#include "support/symbol-fixture.h"
#include "symbols/build-libraries.h"

#include <gmock/gmock.h>

namespace koralu::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class Builders : public testing::Test {
protected:
    // A key of the metadata and the text expected there; "(none)" stands for a key that must be
    // absent.
    struct Value {
        const char *group, *key, *text;
    };

    // An image's content is its name.
    static void put_images(const Path& folder, std::initializer_list<std::string> names) {
        for (const std::string& name : names)
            put_file(scratch(folder / (name + ".png")), name);
    }
    // Applying scramble_symbol to the stored bytes gives the picture back, so a test expects the
    // plain name that `put_images` wrote. A missing file is read as empty.
    static std::string stored_image(const Path& library, const std::string& id) {
        return scramble_symbol(read_file(scratch(library / "symbols" / id)).value_or(""));
    }

    // Builds whatever sources lie in the scratch folder. `console` holds the output of the latest
    // build only.
    int build() {
        testing::internal::CaptureStdout();
        const int status = build_symbol_libs(scratch());
        console = testing::internal::GetCapturedStdout();
        return status;
    }

    // The metadata is an archive whose entry, also called "metadata", is a key file. The default
    // text tells an absent key from an empty one, which reads as "".
    static void expect_metadata(const Path& library, std::initializer_list<Value> values) {
        const std::string bytes = read_file(scratch(library / "metadata")).value();
        const auto archive = ZipReader::open(bytes).value();
        const auto file = KeyFile::parse(archive.read(*archive.find("metadata")).value()).value();
        for (const auto& [group, key, text] : values)
            EXPECT_EQ(file.get_string(group, key, "(none)"), text) << group << " " << key;
    }

    std::string console;
};

// The three absent sources are each reported, yet the status is 0 and no folder is made for them.
TEST_F(Builders, SkipWhatIsAbsentOrBuiltAlready) {
    put_images("koralu", {"cat"});
    put_file(scratch("koralu/koralu.csv"), "\ncat;cat\n");
    // The remains of a killed run must neither stop the build nor get into its result: below,
    // koralucat is all that the symbols folder holds.
    put_file(scratch("koralu/symbols.unfinished/left"), "by a run that was killed");
    EXPECT_EQ(build(), 0);
    EXPECT_EQ(console, "Building ARASAAC library...\nCould not open arasaac_keywords\n"
                       "Building SymbolStix library...\nCould not open symbolstix.xml\n"
                       "Building Bliss library...\nCould not open bliss.csv\n"
                       "Building KoraluSymbols library...\nDone. 1 symbols.\n");
    EXPECT_EQ(list_folder(scratch()), std::vector{scratch("koralu")});
    EXPECT_EQ(list_folder(scratch("koralu/symbols")), std::vector{scratch("koralu/symbols/koralucat")});

    // The changed table is not read, as the existing symbols folder alone decides; the name is
    // still "cat", not "lion".
    put_file(scratch("koralu/koralu.csv"), "\ncat;lion\n");
    EXPECT_EQ(build(), 0);
    EXPECT_THAT(console, HasSubstr("koralu/symbols/ folder exists\n"));
    expect_metadata("koralu", {{"S0", "name_en", "cat"}});
}

TEST_F(Builders, ArasaacKeywords) {
    put_images("arasaac/png", {"71"});
    // Empty keywords are passed over: the first real one, casa, becomes the name, and hogar and
    // piso the synonyms. S2 has keywords but no picture, S3 is a gap, and S4 has no keywords.
    put_file(scratch("arasaac/arasaac_keywords"),
             "[S1]\nid=71\nkeywords_es=;;casa;hogar;;piso\n[S2]\nid=72\nkeywords_en=imageless\n[S4]\nid=74\n");
    EXPECT_EQ(build(), 0);
    EXPECT_THAT(console, HasSubstr("72.png\nDone. 2 symbols.\n"));
    // The stored n_symbols is one past the highest index, here S2, and not the count of two that
    // is printed. S2 keeps its entry although its picture is missing, while S4 is left out.
    expect_metadata("arasaac", {{"File", "n_symbols", "3"},
                                {"File", "full_name", "ARASAAC"},
                                {"S1", "name_es", "casa"},
                                {"S1", "synonyms_es", "hogar;piso;"},
                                {"S1", "name_en", ""},
                                {"S2", "id", "72"},
                                {"S4", "id", "(none)"}});
    EXPECT_EQ(stored_image("arasaac", "71"), "71");
}

TEST_F(Builders, BlissTable) {
    put_images("bliss", {"Big_Dog , small-dog", "run"});
    // The first line is skipped as a heading. Where a language's column is empty, the picture's
    // name serves instead, split at the comma, in lower case and with "_" and "-" as spaces:
    // "Big_Dog , small-dog" gives "big dog" and the synonym "small dog". The last line has no line
    // end and still counts.
    put_file(scratch("bliss/bliss.csv"), "header\r\n"
                                         "10;;CANE;chien,toutou;;;Big_Dog , small-dog;YELLOW\r\n"
                                         "11;;;;;;imageless;RED\r\n"
                                         "12;;;;correr;;run;red");
    EXPECT_EQ(build(), 0);
    EXPECT_THAT(console, HasSubstr("Done. 2 symbols.\n"));
    // Row 11 has no picture and leaves a gap at S1, so two symbols are stored but n_symbols is 3.
    // The colour column gives the word type: YELLOW is a noun, and "red" in lower case gives
    // "other". Spanish borrows the name from the picture but not the synonyms.
    expect_metadata("bliss", {{"File", "n_symbols", "3"},
                              {"S0", "word_type", "noun"},
                              {"S0", "name_it", "cane"},
                              {"S0", "synonyms_fr", "toutou;"},
                              {"S0", "name_es", "big dog"},
                              {"S0", "synonyms_es", ""},
                              {"S0", "synonyms_ru", "small dog;"},
                              {"S1", "id", "(none)"},
                              {"S2", "word_type", "other"},
                              {"S2", "name_es", "correr"}});
    // The id is the library's name followed by the number in the first column.
    EXPECT_EQ(stored_image("bliss", "bliss12"), "run");
}

TEST_F(Builders, OwnTableTakesFurtherLanguagesByTheirHeading) {
    put_images("koralu", {"cat"});
    // The Russian column is found although "notes", which is no language, stands before it. Basque
    // has no column and takes its synonyms from the English one. Tables with an empty heading
    // line, as in the other tests, still have the picture and the English name in their first two
    // columns.
    put_file(scratch("koralu/koralu.csv"), "picture;en;es;fr;it;notes;ru\r\ncat;cat,puss;gato;chat;gatto;x;КОТ\r\n");
    EXPECT_EQ(build(), 0);
    expect_metadata("koralu", {{"S0", "id", "koralucat"},
                               {"S0", "name_en", "cat"},
                               {"S0", "name_it", "gatto"},
                               {"S0", "name_ru", "кот"},
                               {"S0", "synonyms_eu", "puss;"}});
}

TEST_F(Builders, SymbolStixCatalogue) {
    put_images("symbolstix/verbs", {"run", "hop"});
    // The Catalan words come from a file of their own, matched by the symbol's index and not by
    // its id. An empty name there, as for S1, falls back to the English "hop".
    put_file(scratch("symbolstix/symbolstix_ca"), "[S0]\nname_ca=córrer\nsynonyms_ca=;trotar\n[S1]\nname_ca=\n");
    // The names before the first symbol belong to none, so "stray" must not turn up as a Spanish
    // name. The second path starts with a slash and is still taken from within the library's
    // folder.
    put_file(scratch("symbolstix/symbolstix.xml"), R"(<all><names><ES>stray</ES></names>
        <symbol id="1" filePath="verbs" fileName="run">
          <names><en-US>run</en-US><PT-BR>correr</PT-BR><DE>laufen</DE></names>
          <synonyms><en-US>jog</en-US><en-US></en-US><en-US>hit &amp; run</en-US></synonyms>
          <category><ES>Verbos</ES></category><wordType>Proper Noun</wordType>
        </symbol>
        <symbol id="2" filePath="/verbs" fileName="hop"><names><en-US>hop</en-US></names></symbol>
        <symbol id="3" filePath="verbs" fileName="hop"><wordType>noun</wordType></symbol></all>)");
    EXPECT_EQ(build(), 0);
    EXPECT_THAT(console, HasSubstr("Unknown word type: 'noun'\n"));
    // A symbol without a word type counts as a noun, as S1 does, but the text "noun" in lower case
    // is unknown and gives "other", as for S2. Languages without a name of their own take the
    // English one, even Galician, which does not turn to the Portuguese "correr".
    expect_metadata("symbolstix", {{"File", "n_symbols", "3"},
                                   {"S0", "word_type", "proper_noun"},
                                   {"S0", "name_pt", "correr"},
                                   {"S0", "name_gl", "run"},
                                   {"S0", "name_es", "run"},
                                   {"S0", "category_es", "Verbos"},
                                   {"S0", "synonyms_en", "jog;hit & run;"},
                                   {"S0", "name_ca", "córrer"},
                                   {"S0", "synonyms_ca", "trotar;"},
                                   {"S1", "word_type", "noun"},
                                   {"S1", "name_ca", "hop"},
                                   {"S1", "synonyms_en", ""},
                                   {"S2", "word_type", "other"}});
    EXPECT_EQ(stored_image("symbolstix", "2"), "hop");
}

TEST_F(Builders, SymbolStixTellsEachUnknownWordTypeOnceAndNoneOfABrokenCatalogue) {
    put_images("symbolstix", {"a"});
    // An element may lie within another of its name, and a text after an element's end is not that element's.
    std::string xml = "<all><symbol id='0' fileName='a'><names><names><en-US>inner</en-US></names>"
                      "<en-US>outer</en-US></names><wordType>noun</wordType>after</symbol>";
    // These make symbols 1 to 14. With symbol 0, "noun" occurs three times, and "Nuon" and t0 to
    // t9 once each, which makes twelve unknown types. "Noun" is a known one, and it lands on S4.
    std::vector<std::string> word_types{"noun", "noun", "Nuon", "Noun"};
    for (int i = 0; i < 10; ++i)
        word_types.push_back("t" + std::to_string(i));
    for (std::size_t i = 0; i < word_types.size(); ++i)
        xml += string_printf("<symbol id='%zu' fileName='a'><wordType>%s</wordType></symbol>", i + 1,
                             word_types[i].c_str());
    put_file(scratch("symbolstix/symbolstix.xml"), xml + "</all>");
    EXPECT_EQ(build(), 0);
    // The unknown types come sorted, capitals first, and a count is added only to one that occurs
    // more than once. Ten are listed, up to t7, and t8 and t9 make up the "2 more".
    EXPECT_THAT(console, HasSubstr("library...\nUnknown word type: 'Nuon'\nUnknown word type: 'noun' (3 times)\n"
                                   "Unknown word type: 't0'\nUnknown word type: 't1'\nUnknown word type: 't2'\n"
                                   "Unknown word type: 't3'\nUnknown word type: 't4'\nUnknown word type: 't5'\n"
                                   "Unknown word type: 't6'\nUnknown word type: 't7'\n"
                                   "... and 2 more unknown word types\n"));
    EXPECT_THAT(console, HasSubstr("Done. 15 symbols.\n"));
    expect_metadata("symbolstix",
                    {{"S0", "name_en", "outer"}, {"S0", "word_type", "other"}, {"S4", "word_type", "noun"}});

    // Word types left open, each within the one before.
    util_empty_dir(scratch(), true);
    put_images("symbolstix", {"a"});
    xml = "<all><symbol id='1' fileName='a'>";
    // Deep enough to try the reader's handling of nesting. The text ends with all of the elements
    // open, so the catalogue is refused and no word types are told.
    for (int i = 0; i < 3000; ++i)
        xml += "<wordType>x";
    put_file(scratch("symbolstix/symbolstix.xml"), xml);
    EXPECT_NE(build(), 0);
    EXPECT_THAT(console, HasSubstr("symbolstix:101"));
    EXPECT_THAT(console, Not(HasSubstr("Unknown word type")));
}

TEST_F(Builders, ABrokenSourceFailsItsLibraryAloneAndLeavesNothing) {
    // Each case gives a source file, its whole text and a part of the expected message. They cover
    // text cut short, a missing id or file name, paths that lead out of the library's folder, two
    // rows with one id, and a byte that is not UTF-8.
    const struct {
        Path file;
        std::string text, complaint;
    } cases[] = {
        {"arasaac/arasaac_keywords", "nonsense", "not a key file"},
        {"arasaac/arasaac_keywords", "[S1]\nid=../../escaped", "not a plain file name"},
        {"symbolstix/symbolstix.xml", "<all><symbol id='1' fileName='a'/>", "symbolstix:101"},
        {"symbolstix/symbolstix.xml", "<all><symbol id='1' fileName='a'/><symbol id='2'/></all>", "' not found"},
        {"symbolstix/symbolstix.xml", "<all><symbol id='1' fileName='a'/><symbol fileName='a'/></all>", "The id ''"},
        {"symbolstix/symbolstix.xml", "<symbol id='1' filePath='../koralu' fileName='cat'/>", "outside"},
        {"bliss/bliss.csv", "\n1;;;;;;link", "outside"},
        {"bliss/bliss.csv", "\n1;;;;;;a\n1;;;;;;b", "Two pictures"},
        {"bliss/bliss.csv", "\n1;;caf\xe9;;;;a", "not UTF-8"},
        {"bliss/bliss.csv", "\n1;;;;;;a", "Could not write"},
    };
    for (const auto& [file, text, complaint] : cases) {
        SCOPED_TRACE(text);
        // Without this the koralu library would be passed over from the second case on, as its
        // symbols folder would exist already.
        util_empty_dir(scratch(), true);
        put_images("koralu", {"cat"});
        put_file(scratch("koralu/koralu.csv"), "\ncat;cat");
        const Path folder = scratch(file.parent_path());
        put_images(file.parent_path(), {"a", "b"});
        // The link's own name is plain, but it points into another library's folder. Only the
        // bliss case that names "link" reaches it.
        std::filesystem::create_symlink(scratch("koralu/cat.png"), folder / "link.png");
        put_file(scratch(file), text);
        // A file stands where the finished folder must go. The table itself is sound, so the
        // failure comes from writing.
        if (complaint == "Could not write")
            put_file(folder / "symbols", "in the way");
        // Taken once all the sources are in place, so that any folder left by the failed build
        // would show as a difference.
        const auto before = list_folder(folder);

        EXPECT_NE(build(), 0);
        EXPECT_THAT(console, HasSubstr(complaint));
        EXPECT_EQ(list_folder(folder), before);
        // No more than one library reports success. This would hold with none as well, so the next
        // line makes sure that koralu was built.
        EXPECT_EQ(console.find("Done."), console.rfind("Done."));
        EXPECT_EQ(stored_image("koralu", "koralucat"), "cat");
    }
}

} // namespace
} // namespace koralu::test
