#include "support/listener.h"
#include "support/program.h"

namespace koralu::test {
namespace {

// Each step waits for the window with its title, and then gives it its input.
using Steps = std::vector<std::pair<std::string, std::string>>;

TEST(Building, ABoardMadeWithTheKeyboardIsSavedAndSpeaks) {
    register_real_classes();
    Preferences preferences;
    preferences.comm_read_message = false;
    install(seasoned_settings(), preferences);
    xdotool("mousemove 0 0");
    const Path file = util_user_doc_filename("mine.koralu");
    const std::string editor = "New board* - Tivane Koralu";

    const Program program({});
    for (const auto& [title, input] : Steps{
             // A jump to a new page.
             {"New board - Tivane Koralu", "key Return"},
             {"Insert cell", "key Left Down sleep 0.5 key Tab Return"},
             {"Jump", "key Tab Return"},
             {"New page", "key F o o d Return"},
             {"Jump", "key Return"},
             // On that page, a word and Read.
             {editor, "key ctrl+p"},
             {"Pages", "key f sleep 0.2 key Escape"},
             {editor, "key Right Return"},
             {"Insert cell", "key Return"},
             {"Say", "key a p p l e Return"},
             {editor, "key Right Return"},
             {"Insert cell", "key Down Down Return"},
             // Back to the home page, save and play.
             {editor, "key ctrl+p"},
             {"Pages", "key h sleep 0.2 key Escape"},
             {editor, "key ctrl+g"},
             {"Save board", "sleep 0.5 key m i n e Return"},
             {"mine.koralu - Tivane Koralu", "key F5"},
         }) {
        ASSERT_TRUE(program.shows_title(title)) << title << ", for: " << input;
        xdotool(input);
    }

    Board board;
    ASSERT_EQ(board.load_from_file(file), BoardResult::OK);
    ASSERT_EQ(board.page_list.pages().size(), 2u);
    const Page& food = *board.page_list.pages().back();
    EXPECT_EQ(food.cell_at(0, 1)->text(), "apple");
    EXPECT_TRUE(food.cell_at(0, 1)->picture());

    // The home page has nothing where the word and Read are, and only Read speaks.
    const auto rgb = [](const Color& color) { return unsigned(std::stoul(color.to_hex(), nullptr, 16) >> 8); };
    const PageLayout layout = on_screen(food);
    ASSERT_TRUE(wait_for_color(page_corner(), rgb(food.style()->bg_color)));
    Listener listener;
    xdotool(move_to(layout.box({0, 0})) + "click 1");
    ASSERT_TRUE(wait_for_color(layout.box({0, 2}), rgb(food.cell_at(0, 2)->style()->bg_color)));
    xdotool(move_to(layout.box({0, 1})) + "click 1");
    xdotool(move_to(layout.box({0, 2})) + "click 1");
    EXPECT_TRUE(listener.wait_for_sound(150ms));
}

} // namespace
} // namespace koralu::test
