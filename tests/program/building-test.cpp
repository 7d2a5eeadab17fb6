#include "support/fake-classes.h"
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

// Readies the program, and saves under this name a board whose first cell, "cat", is on "Animals", a style of the
// carer's own beside the default one.
Path save_board_of_animals(const std::string& name) {
    register_real_classes();
    install(seasoned_settings());
    xdotool("mousemove 0 0");
    const auto board = make_board(2, 3);
    CellStyleList& styles = board->style->cell_style_list;
    while (styles.cell_styles().size() > 1)
        styles.delete_cell_style(*styles.cell_styles().back());
    const auto animals = styles.add_cell_style("Animals");
    animals->copy_from(*styles.default_style(), false);
    styles.rename_cell_style(*animals, "Animals");
    animals->bg_color = Color::rgb(0xFFCC00);
    animals->locked = false;
    fill_cell(*board->page_list.home_page(), 0, 0, "cat").style = animals;
    const Path file = scratch(name);
    EXPECT_EQ(board->save_to_file(file), BoardResult::OK);
    return file;
}

TEST(Building, UndoingARenameAndANewStyleGivesTheEditedCellItsStyleAgain) {
    const Path file = save_board_of_animals("pets.koralu");

    const Program program({file});
    const std::string editor = "pets.koralu* - Tivane Koralu";
    // The style editor's places are those of its window.
    const auto click = [](int x, int y) {
        xdotool(string_printf("getactivewindow mousemove --window %%1 %d %d click 1", x, y));
    };
    ASSERT_TRUE(program.shows_title("pets.koralu - Tivane Koralu"));
    // Clearing the cell is an edit of it, which undoing brings back with its style.
    xdotool("key Delete");
    ASSERT_TRUE(program.shows_title(editor));
    click(330, 50);
    ASSERT_TRUE(program.shows_title("Edit style"));
    click(105, 186);
    click(210, 504);
    ASSERT_TRUE(program.shows_title("Rename cell style"));
    xdotool("key ctrl+a type Pets");
    xdotool("key Return");
    ASSERT_TRUE(program.shows_title("Edit style"));
    click(44, 504);
    ASSERT_TRUE(program.shows_title("New cell style"));
    xdotool("type Birds");
    xdotool("key Return");
    ASSERT_TRUE(program.shows_title("Edit style"));
    leave_a_shot("style-added.png");
    xdotool("key Escape");
    ASSERT_TRUE(program.shows_title(editor));
    xdotool("key ctrl+z ctrl+z ctrl+z sleep 0.5 key ctrl+g");
    ASSERT_TRUE(program.shows_title("pets.koralu - Tivane Koralu"));

    Board saved;
    ASSERT_EQ(saved.load_from_file(file), BoardResult::OK);
    const Cell& again = *saved.page_list.home_page()->cell_at(0, 0);
    EXPECT_EQ(again.text(), "cat");
    EXPECT_EQ(again.style()->name(), "Animals");
    EXPECT_FALSE(saved.style->cell_style_list.style_from_name("Pets") ||
                 saved.style->cell_style_list.style_from_name("Birds"));
}

// Each step takes every snapshot before it restores any, or the style list would move the cells to the default style
// before the pages are taken.
TEST(Building, UndoRedoAndUndoOfADeletedStyleGiveItsCellsThatStyleAgain) {
    const Path file = save_board_of_animals("zoo.koralu");

    const Program program({file});
    const auto click = [](int x, int y) {
        xdotool(string_printf("getactivewindow mousemove --window %%1 %d %d click 1", x, y));
    };
    ASSERT_TRUE(program.shows_title("zoo.koralu - Tivane Koralu"));
    click(330, 50);
    ASSERT_TRUE(program.shows_title("Edit style"));
    click(105, 186);
    click(162, 504);
    ASSERT_TRUE(program.shows_windows(3));
    leave_a_shot("delete-style.png");
    xdotool("key Return");
    ASSERT_TRUE(program.shows_title("Edit style"));
    xdotool("key Escape");
    ASSERT_TRUE(program.shows_title("zoo.koralu* - Tivane Koralu"));
    xdotool("key ctrl+z sleep 0.3 key ctrl+y sleep 0.3 key ctrl+z sleep 0.5 key ctrl+g");
    ASSERT_TRUE(program.shows_title("zoo.koralu - Tivane Koralu"));

    Board saved;
    ASSERT_EQ(saved.load_from_file(file), BoardResult::OK);
    EXPECT_EQ(saved.page_list.home_page()->cell_at(0, 0)->style()->name(), "Animals");
}

} // namespace
} // namespace koralu::test
