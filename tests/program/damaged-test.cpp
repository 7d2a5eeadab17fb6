#include "support/damaged-boards.h"
#include "support/fake-classes.h"
#include "support/program.h"

namespace koralu::test {
namespace {

const std::string EDITOR = "damaged.koralu - Tivane Koralu";

struct Damaged : testing::Test {
    Damaged() {
        register_real_classes();
        install(seasoned_settings());
        xdotool("mousemove 0 0");
    }

    // Opens it, shows every page in the page list, plays and edits again.
    void open(const std::string& keys) { open_file(board_file_bytes(keys, red)); }
    void open_file(const std::string& board_bytes) {
        bytes = board_bytes;
        ASSERT_TRUE(util_set_file_contents(file, bytes));
        program.emplace(std::vector<std::string>{file});
        ASSERT_TRUE(program->shows_title(EDITOR));
        xdotool("key ctrl+p");
        ASSERT_TRUE(program->shows_title("Pages"));
        xdotool("sleep 0.5 key Escape");
        ASSERT_TRUE(program->shows_title(EDITOR));
        xdotool("key F5 sleep 1 key F5");
        ASSERT_TRUE(program->shows_title(EDITOR));
    }
    // Saving needs a change, and a page that is added and taken back again makes one.
    [[nodiscard]] bool saves() const {
        xdotool("key ctrl+shift+p");
        if (!program->shows_title("New page"))
            return false;
        xdotool("key z z Return");
        if (!program->shows_title("damaged.koralu* - Tivane Koralu"))
            return false;
        xdotool("key ctrl+z sleep 0.3 key ctrl+g");
        return run_until([&] { return read_file(file) != bytes; });
    }

    // As the system's cleaner of old temporary files does on a device that runs for weeks.
    static std::size_t remove_working_copies() {
        std::size_t removed = 0;
        for (const Path& process : list_folder(util_app_temp_filename().parent_path()))
            if (process != util_app_temp_filename())
                for (const Path& board : list_folder(process))
                    for (const Path& copy : list_folder(board))
                        removed += remove_path(copy);
        return removed;
    }

    const Path file = scratch("damaged.koralu");
    const std::string red = read_file(plain_picture(0xFF0000).media().file).value();
    std::string bytes;
    std::optional<Program> program;
};

TEST_F(Damaged, EachBoardOpensShowsItsPagesAndSaves) {
    for (const DamagedBoard& damaged : damaged_boards()) {
        SCOPED_TRACE(damaged.damage);
        open(damaged.keys());
        leave_a_shot(to_plain_file_name(string_replace(string_replace(damaged.damage, " ", "-"), "'", "")) + ".png");
        ASSERT_TRUE(saves());
        EXPECT_TRUE(program->shows_windows(1)) << "Nothing went wrong to tell.";
        Board saved;
        ASSERT_EQ(saved.load_from_file(file), BoardResult::OK);
        damaged.check(saved);
        program.reset();
    }
}

TEST_F(Damaged, APictureWhoseWorkingCopyHasGoneIsSavedFromTheFileItReplaces) {
    open(WHOLE_BOARD);
    ASSERT_GT(remove_working_copies(), 0u);
    ASSERT_TRUE(saves());
    EXPECT_TRUE(program->shows_windows(1)) << "Nothing was lost to tell.";

    Board saved;
    ASSERT_EQ(saved.load_from_file(file), BoardResult::OK);
    const Page& home = *saved.page_list.home_page();
    ASSERT_TRUE(home.cell_at(0, 0)->picture());
    EXPECT_EQ(read_file(home.cell_at(0, 0)->picture()->media().file), red);
    EXPECT_EQ(texts_of(home), "hello@00 bye@11 ");
}

TEST_F(Damaged, PicturesThatNoFileHoldsAreNamedOnceInABoxThatFitsTheScreen) {
    const auto board = make_board(8, 10);
    for (unsigned place = 0; place < 80; ++place)
        fill_cell(*board->page_list.home_page(), place / 10, place % 10, "word " + std::to_string(place)).picture =
            plain_picture(0x030201 * place);
    ASSERT_EQ(board->save_to_file(file), BoardResult::OK);
    open_file(read_file(file).value());
    ASSERT_GE(remove_working_copies(), 80u);
    ASSERT_TRUE(remove_path(file));

    ASSERT_TRUE(saves());
    ASSERT_TRUE(program->shows_windows(2));
    leave_a_shot("saved-without-80-lost-pictures.png");
    std::string box;
    Glib::spawn_command_line_sync("xdotool getactivewindow getwindowgeometry --shell", &box);
    int x = 0, y = 0, width = 0, height = 0;
    ASSERT_EQ(std::sscanf(box.c_str(), "WINDOW=%*d\nX=%d\nY=%d\nWIDTH=%d\nHEIGHT=%d", &x, &y, &width, &height), 4);
    EXPECT_TRUE(y >= 0 && y + height <= screen_size().height) << box;
    // OK lies at the bottom right, and a touch there closes the box.
    xdotool(string_printf("mousemove %d %d click 1", x + width - 60, y + height - 30));
    EXPECT_TRUE(program->shows_title(EDITOR));

    ASSERT_TRUE(saves());
    EXPECT_TRUE(program->shows_windows(1)) << "The same pictures are named only once.";
}

} // namespace
} // namespace koralu::test
