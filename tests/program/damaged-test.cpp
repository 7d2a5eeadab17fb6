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
    void open(const std::string& keys) {
        bytes = board_file_bytes(keys, red);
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

// As the system's cleaner of old temporary files does on a device that runs for weeks.
TEST_F(Damaged, ABoardWhosePictureHasGoneIsSavedWithoutItAndTheCellIsNamed) {
    open(WHOLE_BOARD);
    std::size_t removed = 0;
    for (const Path& process : list_folder(util_app_temp_filename().parent_path()))
        for (const Path& board : list_folder(process))
            if (process != util_app_temp_filename() && file_exists(board / "red") && remove_path(board / "red"))
                ++removed;
    ASSERT_GT(removed, 0u);

    ASSERT_TRUE(saves());
    ASSERT_TRUE(program->shows_windows(2));
    leave_a_shot("saved-without-a-lost-picture.png");
    xdotool("key Return");
    EXPECT_TRUE(program->shows_title(EDITOR));

    Board saved;
    ASSERT_EQ(saved.load_from_file(file), BoardResult::OK);
    const Page& home = *saved.page_list.home_page();
    EXPECT_FALSE(home.cell_at(0, 0)->picture());
    EXPECT_EQ(texts_of(home), "hello@00 bye@11 ");
    EXPECT_EQ(saved.page_list.pages().size(), 2u);
}

} // namespace
} // namespace koralu::test
