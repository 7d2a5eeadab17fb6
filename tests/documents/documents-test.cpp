#include "base/paths.h"
#include "base/text.h"
#include "base/zip.h"
#include "commands/bar.h"
#include "commands/jump.h"
#include "commands/message.h"
#include "commands/register.h"
#include "config/preference-values.h"
#include "config/settings.h"
#include "model/board.h"
#include "model/cell-layout.h"
#include "support/run-tests.h"
#include "support/symbol-fixture.h"
#include "symbols/library-format.h"
#include "text-content/register.h"
#include "update/service-config.h"
#include "update/web-pages.h"
#include "view/page-layout.h"

#include <glibmm/convert.h>
#include <glibmm/spawn.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace koralu::test {
namespace {

// The example in each language, with the letters that its keyboard must type, all of them and no others.
const struct Example {
    I18nLang lang;
    const char* file;
    const char* letters;
} EXAMPLES[] = {
    {I18nLang::EN, "example.koralu", "abcdefghijklmnopqrstuvwxyz"},
    {I18nLang::ES, "example-es.koralu", "abcdefghijklmnñopqrstuvwxyzáéíóúü"},
    {I18nLang::FR, "example-fr.koralu", "abcdefghijklmnopqrstuvwxyzàâçéèêëîïôûùœ"},
    {I18nLang::IT, "example-it.koralu", "abcdefghijklmnopqrstuvwxyzàèéìòóù"},
    {I18nLang::RU, "example-ru.koralu", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
    {I18nLang::PT, "example-pt.koralu", "abcdefghijklmnopqrstuvwxyzáâãàçéêíóôõú"},
    {I18nLang::CA, "example-ca.koralu", "abcdefghijklmnopqrstuvwxyzàçèéíïòóúü"},
    {I18nLang::EU, "example-eu.koralu", "abcdefghijklmnñopqrstuvwxyz"},
    {I18nLang::GL, "example-gl.koralu", "abcdefghijklmnñopqrstuvwxyzáéíóúü"},
};

std::string folded(const std::string& text) {
    return Glib::ustring(text).casefold();
}

KeyFile library_metadata() {
    using namespace library_format;
    const std::string bytes = read_file(util_resource_filename("symbols/koralu") / METADATA).value();
    const auto archive = ZipReader::open(bytes).value();
    return KeyFile::parse(archive.read(*archive.find(METADATA)).value()).value();
}

// Outside English, the library calls a picture that shows English text by its English name and the language's word
// for English, "school building (inglés)": a name, but no word of the language.
bool shows_english_text(const KeyFile& file, const std::string& group, I18nLang lang) {
    using library_format::key_in;
    const std::string name = file.get_string(group, key_in(lang, "name"));
    return lang != I18nLang::EN && name.starts_with(file.get_string(group, key_in(I18nLang::EN, "name")) + " (") &&
           name.ends_with(")");
}

// The ids of the library's pictures that show English text, for a reader of the language.
std::set<std::string> english_text_pictures(I18nLang lang) {
    const KeyFile file = library_metadata();
    std::set<std::string> ids;
    for (const std::string& group : file.groups())
        if (shows_english_text(file, group, lang))
            ids.insert(file.get_string(group, "id"));
    return ids;
}

// The words of the language: the names and synonyms of the symbol library's pictures, but for the English names of
// those that show English text, and the texts of the program's catalogue.
std::set<std::string> words_of(I18nLang lang) {
    using library_format::key_in;
    std::set<std::string> words;
    const KeyFile file = library_metadata();
    for (const std::string& group : file.groups()) {
        if (!shows_english_text(file, group, lang))
            words.insert(folded(file.get_string(group, key_in(lang, "name"))));
        for (const std::string& synonym : file.get_string_list(group, key_in(lang, "synonyms")))
            words.insert(folded(synonym));
    }
    // English is what the catalogues translate; each holds it.
    const std::string catalogue = lang == I18nLang::EN ? "es" : enum_code(lang);
    const std::regex text(lang == I18nLang::EN ? R"re(^msgid "(.+)"$)re" : R"re(^msgstr "(.+)"$)re");
    for (const std::string& line : string_split(read_file(source_file("../po/" + catalogue + ".po")).value(), '\n'))
        if (std::smatch match; std::regex_match(line, match, text))
            words.insert(folded(match[1]));
    return words;
}

bool types_its_caption(const Cell& cell) {
    const auto* type = cell.commands().empty() ? nullptr : dynamic_cast<const CmdType*>(cell.commands()[0].get());
    return type && type->use_cell_text;
}

class ExampleBoard : public testing::Test {
protected:
    static void SetUpTestSuite() {
        text_content_register_types();
        command_register_types();
    }

    template <class C> static int count(const Page& page) {
        return static_cast<int>(std::ranges::count_if(page.cells(), [](const auto& cell) {
            return std::ranges::any_of(cell->commands(), [](const auto& c) { return dynamic_cast<C*>(c.get()); });
        }));
    }

    // Runs the check on the example of every language.
    template <class Check> static void in_every_language(Check check) {
        for (const Example& example : EXAMPLES) {
            SCOPED_TRACE(example.file);
            Board board;
            ASSERT_EQ(board.load_from_file(util_data_filename(example.file)), BoardResult::OK);
            check(example, board);
        }
    }
};

TEST_F(ExampleBoard, EveryLanguagesHasItsPagesAndEveryJumpSaysThePageThatItLeadsTo) {
    in_every_language([](const Example& example, Board& board) {
        std::vector<std::string> names;
        for (const auto& page : board.page_list.pages())
            names.push_back(page->name);
        if (example.lang == I18nLang::EN) {
            EXPECT_EQ(names, (std::vector<std::string>{"Home", "Food", "Feelings", "Places", "Keyboard"}));
        }
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), 5u);

        std::set<std::string> reached;
        for (const auto& page : board.page_list.pages()) {
            for (const auto& cell : page->cells()) {
                if (cell->disabled)
                    continue;
                EXPECT_TRUE(cell->has_commands()) << page->name() << ": " << cell->text();
                EXPECT_TRUE(!cell->text().empty() || cell->picture() || cell->content_kind() != ContentKind::STATIC)
                    << page->name();
                for (const auto& command : cell->commands())
                    if (const auto* jump = dynamic_cast<const CmdJump*>(command.get())) {
                        const auto target = board.page_list.page_by_index(jump->page_index);
                        ASSERT_TRUE(target) << page->name() << ": " << cell->text();
                        EXPECT_EQ(cell->text(), target->name());
                        reached.insert(target->name);
                    }
            }
            // Every page but the home page has a way back, and every page reads the message.
            EXPECT_EQ(count<CmdJumpBack>(*page) > 0, page != board.page_list.home_page()) << page->name();
            EXPECT_GT(count<CmdReadBar>(*page), 0) << page->name();
        }
        EXPECT_EQ(reached, std::set(names.begin() + 1, names.end()));

        const Page& keyboard = *board.page_list.page_from_name(names.back());
        EXPECT_GE(count<CmdType>(keyboard), 26);
        EXPECT_GE(
            std::ranges::count_if(keyboard.cells(),
                                  [](const auto& cell) { return cell->content_kind() == ContentKind::TEXT_PREDICT; }),
            4);
    });
}

TEST_F(ExampleBoard, EveryLanguagesSpeaksItAndTypesItsLetters) {
    in_every_language([](const Example& example, Board& board) {
        const std::set<std::string> words = words_of(example.lang);
        std::set<gunichar> typed;
        for (const auto& page : board.page_list.pages())
            for (const auto& cell : page->cells()) {
                if (cell->disabled || cell->content_kind() != ContentKind::STATIC || cell->text().empty())
                    continue;
                if (types_its_caption(*cell)) {
                    for (const gunichar c : Glib::ustring(cell->text()))
                        if (g_unichar_isalpha(c))
                            typed.insert(c);
                    continue;
                }
                EXPECT_TRUE(words.contains(folded(cell->text()))) << page->name() << ": " << cell->text();
            }
        const Glib::ustring letters = example.letters;
        EXPECT_EQ(typed, std::set<gunichar>(letters.begin(), letters.end()));
    });
    // Catalan writes its geminate l with a middle dot, which takes a key of its own.
    Board catalan;
    ASSERT_EQ(catalan.load_from_file(util_data_filename("example-ca.koralu")), BoardResult::OK);
    const auto& cells = catalan.page_list.pages().back()->cells();
    EXPECT_TRUE(std::ranges::any_of(cells, [](const auto& cell) { return cell->text() == "l·l"; }));
}

// In play mode the page fills the screen, which is as wide for its height as the page that the board's sizes are given
// for: each caption is measured there as the painter lays it out.
TEST_F(ExampleBoard, EveryCaptionShowsWholeInPlayModeAndNoPictureShowsAnotherLanguagesText) {
    in_every_language([](const Example& example, Board& board) {
        const std::set<std::string> english = english_text_pictures(example.lang);
        const Size screen{board.ref_width(), board.ref_width() * 9 / 16};
        for (const auto& page : board.page_list.pages()) {
            const PageLayout layout(*page, screen, board.ref_width(), PreferenceValues{}.comm_mode);
            for (const auto& cell : page->cells()) {
                if (cell->disabled)
                    continue;
                const CellLayout drawn(*cell, layout.box(cell->area).size(), layout.scale);
                EXPECT_TRUE(drawn.shows_caption_whole()) << page->name() << ": " << cell->text();
                if (cell->picture()) {
                    EXPECT_FALSE(english.contains(cell->picture()->id())) << page->name() << ": " << cell->text();
                }
            }
        }
    });
}

// Edit cell searches the library for the cell's text, and the first picture that it offers is the cell's own: never
// one of another meaning, or of the opposite, as "no me gusta" for "me gusta". A few words have two pictures that show
// the same thing, and then the other may come first, as long as the cell's own is among those that the strip shows.
TEST_F(ExampleBoard, EveryCellsTextOffersItsOwnPictureFirst) {
    const struct {
        const char* own;
        const char* first;
    } same_meaning[] = {
        {"koralu1F366", "koralu1F368"}, // ice cream in a cone, and in a bowl
        {"koralu1F634", "koralu1F62A"}, // a sleeping face, and a sleepy one: "sleepy face", Basque "logura-aurpegia"
        {"koralu1F634", "koralu1F4A4"}, // a sleeping face, and its "zzz" alone: Italian "sonno", Russian "сон"
        {"koralu1F3D6", "koralu26F1"},  // a beach, and a sunshade in its sand: Galician "parasol na praia"
        {"koralu1F37D", "koralueat"},   // Catalan "menjar" is both food and to eat
    };
    const KeyFile metadata = library_metadata();
    std::set<std::string> library_ids;
    for (const std::string& group : metadata.groups())
        library_ids.insert(metadata.get_string(group, "id"));
    in_every_language([&](const Example& example, Board& board) {
        SymbolLibrary library(util_resource_filename("symbols/koralu"), example.lang);
        load_and_wait(library);
        for (const auto& page : board.page_list.pages())
            for (const auto& cell : page->cells()) {
                if (cell->disabled || !cell->picture() || !library_ids.contains(cell->picture()->id()))
                    continue;
                const std::string& own = cell->picture()->id();
                SymbolResults results;
                library.search(results, cell->text(), 4);
                const std::vector<std::string> offered = ids_of(results);
                ASSERT_FALSE(offered.empty()) << page->name() << ": " << cell->text();
                if (offered[0] == own)
                    continue;
                const bool same_thing = std::ranges::any_of(
                    same_meaning, [&](const auto& pair) { return pair.own == own && pair.first == offered[0]; });
                EXPECT_TRUE(same_thing && std::ranges::count(offered, own) == 1)
                    << page->name() << ": " << cell->text() << " offers " << offered[0] << " ("
                    << results[0].symbol->name << ") before " << own;
            }
    });
}

TEST_F(ExampleBoard, PicturesAreTheLibrarysOwnAndTravelInTheBoard) {
    Board board;
    ASSERT_EQ(board.load_from_file(util_data_filename("example.koralu")), BoardResult::OK);
    const Cell& i = *board.page_list.home_page()->cell_at(0, 0);
    EXPECT_EQ(i.text(), "I");
    ASSERT_TRUE(i.picture());
    EXPECT_EQ(i.picture()->id(), "koralui");
    EXPECT_EQ(i.picture()->source_size(), (Size{500, 500}));
}

// Each source holds one fault, and the tool names its line.
TEST(ExampleBoardTool, RejectsAFaultySourceAndWritesNothing) {
    const struct {
        const char* source;
        const char* complaint;
        const char* language = "en";
    } cases[] = {
        {"[Home] 1x1\ni | I\n[Home] 1x1\n", "line 3: two pages are called \"Home\""},
        {"[Home] 1x1\n- | Go | CmdJump | Nowhere\n", "line 2: no page is called \"Nowhere\""},
        {"[Home] 1x1\nnot-a-symbol | word\n", "line 2: the library has no symbol \"not-a-symbol\""},
        {"[Home] 1x1\n- | word | CmdNothing\n", "line 2: no command or text content is called \"CmdNothing\""},
        {"[Home] 1x1\ni | I\nyou | you\n", "line 3: more cells than the page has places"},
        {"i | I\n", "line 1: a cell before the first page"},
        {"[Home] 0x3\n", "line 1: a page has from 1 to 10,000 places"},
        {"[Home] 1x2\n>\n", "line 2: \">\" widens the cell to its left"},
        {"[Home] 1x1\n- | space | CmdType | space\n", "line 2: the letters to type stand in double quotes"},
        {"[Home] 1x1 | en xx\n", "line 1: \"en xx\" are not the codes of languages"},
        {"[Home] 1x1\n= Home | es\n", "line 2: \"es\" is not a language's code and a word"},
        {"[Home] 1x1\n- | Go nowhere | CmdJumpBack\n", "line 2: \"Go nowhere\" has no words in the language es", "es"},
    };
    const Path tool = util_resource_filename().parent_path() / "lib/make-example-board";
    const Path library = util_resource_filename("symbols/koralu");
    for (const auto& one : cases) {
        const Path source = scratch("source.txt"), board = scratch("board.koralu");
        ASSERT_TRUE(util_set_file_contents(source, one.source));
        std::string errors;
        int status = 0;
        Glib::spawn_sync("", std::vector<std::string>{tool, source, library, one.language, board}, Glib::SPAWN_DEFAULT,
                         {}, nullptr, &errors, &status);
        EXPECT_NE(status, 0) << one.source;
        EXPECT_NE(errors.find(one.complaint), std::string::npos) << errors;
        EXPECT_FALSE(file_exists(board)) << one.source;
    }
}

TEST(Manual, HoldsEverySectionThatTheProgramOpensAndEveryPictureThatItShows) {
    const Path manual = util_data_filename("manual/index.html");
    const std::string html = read_file(manual).value();
    std::set<std::string> ids;
    const std::regex id(R"re(\bid="([^"]+)")re"), src(R"re(\bsrc="([^"]+)")re");
    for (auto match = std::sregex_iterator(html.begin(), html.end(), id); match != std::sregex_iterator(); ++match)
        ids.insert((*match)[1]);
    for (auto match = std::sregex_iterator(html.begin(), html.end(), src); match != std::sregex_iterator(); ++match)
        EXPECT_TRUE(file_exists(manual.parent_path() / (*match)[1].str())) << (*match)[1];

    const Settings settings;
    for (const WebPage page :
         {WebPage::MANUAL, WebPage::COMMUNITY, WebPage::SYMBOLS, WebPage::SHARING, WebPage::COMPANION}) {
        const std::string address = web_page_address(page, settings, ServiceConfig{});
        const auto hash = address.find('#');
        ASSERT_NE(hash, std::string::npos) << address;
        EXPECT_EQ(Glib::filename_from_uri(address.substr(0, hash)), manual.string());
        EXPECT_TRUE(ids.contains(address.substr(hash + 1))) << address;
    }
}

// The manual tells the carer where the example of each language lies.
TEST(Manual, NamesTheExampleOfEveryLanguage) {
    const std::string html = read_file(util_data_filename("manual/index.html")).value();
    for (const Example& example : EXAMPLES)
        EXPECT_NE(html.find(std::string("<code>") + example.file + "</code>"), std::string::npos) << example.file;
}

// The README and the manual as they read, with each run of white space, a line's end among them, as one space.
std::string flowing(const Path& file) {
    return std::regex_replace(read_file(file).value(), std::regex("\\s+"), " ");
}

// The README's command opens a board in play mode, full screen, and the carer must know the way out, as the manual
// gives it: after a start with --play that way out closes the program, and without it F5 switches modes.
TEST(Readme, SaysHowToLeaveThePlayModeThatItsCommandOpens) {
    const std::string readme = flowing(source_file("../README.md"));
    const std::string manual = flowing(util_data_filename("manual/index.html"));
    ASSERT_NE(readme.find("--play`"), std::string::npos);
    for (const char* said : {"Esc or F5 leaves play mode, as the manual says, and Koralu then closes",
                             "A board opened without `--play` opens for editing, and F5 switches it between editing "
                             "and play mode"})
        EXPECT_NE(readme.find(said), std::string::npos) << said;
    for (const char* said : {"To leave play mode, press <kbd>Esc</kbd> or <kbd>F5</kbd>",
                             "Koralu started with a board and <code>--play</code>, as it is for the person who "
                             "communicates, closes when play mode is left"})
        EXPECT_NE(manual.find(said), std::string::npos) << said;
}

} // namespace
} // namespace koralu::test
