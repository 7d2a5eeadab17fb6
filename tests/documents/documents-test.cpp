#include "base/paths.h"
#include "commands/bar.h"
#include "commands/jump.h"
#include "commands/message.h"
#include "commands/register.h"
#include "config/settings.h"
#include "model/board.h"
#include "support/run-tests.h"
#include "text-content/register.h"
#include "update/service-config.h"
#include "update/web-pages.h"

#include <glibmm/convert.h>
#include <glibmm/spawn.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace koralu::test {
namespace {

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
};

TEST_F(ExampleBoard, LoadsWithItsPagesAndEveryJumpLeadsToOne) {
    Board board;
    ASSERT_EQ(board.load_from_file(util_data_filename("example.koralu")), BoardResult::OK);
    std::vector<std::string> names;
    for (const auto& page : board.page_list.pages())
        names.push_back(page->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Home", "Food", "Feelings", "Places", "Keyboard"}));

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
                    reached.insert(target->name);
                }
        }
        // Every page but the home page has a way back, and every page reads the message.
        EXPECT_EQ(count<CmdJumpBack>(*page) > 0, page != board.page_list.home_page()) << page->name();
        EXPECT_GT(count<CmdReadBar>(*page), 0) << page->name();
    }
    EXPECT_EQ(reached, (std::set<std::string>{"Food", "Feelings", "Places", "Keyboard"}));

    const Page& keyboard = *board.page_list.page_from_name("Keyboard");
    EXPECT_GE(count<CmdType>(keyboard), 26);
    EXPECT_GE(std::ranges::count_if(keyboard.cells(),
                                    [](const auto& cell) { return cell->content_kind() == ContentKind::TEXT_PREDICT; }),
              4);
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
    };
    const Path tool = util_resource_filename().parent_path() / "lib/make-example-board";
    const Path symbols = util_resource_filename("symbols/koralu/symbols");
    for (const auto& one : cases) {
        const Path source = scratch("source.txt"), board = scratch("board.koralu");
        ASSERT_TRUE(util_set_file_contents(source, one.source));
        std::string errors;
        int status = 0;
        Glib::spawn_sync("", std::vector<std::string>{tool, source, symbols, board}, Glib::SPAWN_DEFAULT, {}, nullptr,
                         &errors, &status);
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

} // namespace
} // namespace koralu::test
