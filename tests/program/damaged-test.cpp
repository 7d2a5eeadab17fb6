/*
 * Opens boards in the running program, takes away or replaces the files behind them, and checks
 * what a save then writes and tells. The program is driven by keys alone for this, and its window
 * titles and number of windows show how far it is. A test calls start(), open() or open_file()
 * first, then does the damage, then calls saves(), or asks_to_save() where a question or an error
 * is expected. The member bytes holds what the test itself put into the file, and a save is
 * recognised by the file differing from it.
 */
#include "commands/message.h"
#include "support/damaged-boards.h"
#include "support/fake-classes.h"
#include "support/pixels.h"
#include "support/program.h"

#include <sys/stat.h>

namespace koralu::test {
namespace {

// The title while nothing is unsaved. A change puts a star after the file name, so waiting for
// this title also waits for a save to be done.
const std::string EDITOR = "damaged.koralu - Tivane Koralu";

struct Damaged : testing::Test {
    Damaged() {
        // start() writes into this folder and does not make it.
        make_folder(file.parent_path());
        register_real_classes();
        install(seasoned_settings());
        xdotool("mousemove 0 0");
    }

    // Opens it, shows every page in the page list, plays and edits again.
    void open(const std::string& keys) { open_file(board_file_bytes(keys, red)); }
    void open_file(const std::string& board_bytes) {
        start(board_bytes);
        xdotool("key ctrl+p");
        ASSERT_TRUE(program->shows_title("Pages"));
        xdotool("sleep 0.5 key Escape");
        ASSERT_TRUE(program->shows_title(EDITOR));
        xdotool("key F5 sleep 1 key F5");
        // Still without a star: looking at the pages and playing must not count as a change.
        ASSERT_TRUE(program->shows_title(EDITOR));
    }
    void start(const std::string& board_bytes) {
        bytes = board_bytes;
        ASSERT_TRUE(util_set_file_contents(file, bytes));
        program.emplace(std::vector<std::string>{file});
        ASSERT_TRUE(program->shows_title(EDITOR));
    }
    // Saving needs a change, and a page that is added and taken back again makes one.
    [[nodiscard]] bool asks_to_save() const {
        // The keys add a page named "zz", wait for the star, take the page back and save. The
        // board so keeps its number of pages. True means only that the save was asked for; whether
        // it wrote, asked or failed is for the caller to find out.
        xdotool("key ctrl+shift+p");
        if (!program->shows_title("New page"))
            return false;
        xdotool("key z z Return");
        if (!program->shows_title("damaged.koralu* - Tivane Koralu"))
            return false;
        xdotool("key ctrl+z sleep 0.3 key ctrl+g");
        return true;
    }
    [[nodiscard]] bool saves() const {
        // The file may be absent for a while, when the test has removed it, and that counts as not
        // saved yet.
        return asks_to_save() && run_until([&] {
                   const auto now = read_file(file);
                   return now && now != bytes;
               });
    }
    // Reads the file with a new Board, so nothing that the program holds in memory can hide a
    // loss. A failed load is recorded by EXPECT, since ASSERT cannot be used in a function that
    // returns a value.
    std::unique_ptr<Board> saved_board() const {
        auto board = std::make_unique<Board>();
        EXPECT_EQ(board->load_from_file(file), BoardResult::OK);
        return board;
    }

    // As the system's cleaner of old temporary files does on a device that runs for weeks.
    static std::size_t remove_working_copies() {
        // The folders go by process, then by board, then come the copies. The test's own process
        // is left out, as its pictures may still be needed. Callers check the count, because a
        // test that removed nothing would prove nothing.
        std::size_t removed = 0;
        for (const Path& process : list_folder(util_app_temp_filename().parent_path()))
            if (process != util_app_temp_filename())
                for (const Path& board : list_folder(process))
                    for (const Path& copy : list_folder(board))
                        removed += remove_path(copy);
        return removed;
    }

    // On a memory stick, which can be pulled out.
    const Path file = scratch("stick") / "damaged.koralu";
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
        // The program has to end before the next round writes another board to the same file.
        program.reset();
    }
}

TEST_F(Damaged, APictureWhoseWorkingCopyHasGoneIsSavedFromTheFileItReplaces) {
    // With the copies gone, the board's file is the last to hold the picture, and it is also the
    // file being replaced. The save must read from it before it puts the new one in its place.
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

// A sound is never held by the program, so one whose files have all gone is lost.
TEST_F(Damaged, SoundsThatNoFileHoldsAreNamedOnceInABoxThatFitsTheScreen) {
    const auto board = make_board(8, 10);
    for (unsigned place = 0; place < 80; ++place) {
        Cell& cell = fill_cell(*board->page_list.home_page(), place / 10, place % 10, "word " + std::to_string(place));
        auto& say = dynamic_cast<CmdSay&>(*cell.commands()[0]);
        // One file name serves all rounds, but its bytes differ, from "RIFF0" to "RIFF79", so
        // there are 80 different sounds and at least 80 working copies to remove.
        ASSERT_TRUE(util_set_file_contents(scratch("word.wav"), "RIFF" + std::to_string(place)));
        say.use_sound = true;
        say.sound = Sound::from_file(scratch("word.wav"), false);
    }
    ASSERT_EQ(board->save_to_file(file), BoardResult::OK);
    // Writes the same bytes back, which sets the member that saves() compares with.
    open_file(read_file(file).value());
    ASSERT_GE(remove_working_copies(), 80u);
    // The last place that held the sounds. The save must still write the rest of the board.
    ASSERT_TRUE(remove_path(file));

    ASSERT_TRUE(saves());
    ASSERT_TRUE(program->shows_windows(2));
    leave_a_shot("saved-without-80-lost-sounds.png");
    std::string box;
    Glib::spawn_command_line_sync("xdotool getactivewindow getwindowgeometry --shell", &box);
    int x = 0, y = 0, width = 0, height = 0;
    // The window number is skipped by %*d and not counted, so four values are a full match.
    ASSERT_EQ(std::sscanf(box.c_str(), "WINDOW=%*d\nX=%d\nY=%d\nWIDTH=%d\nHEIGHT=%d", &x, &y, &width, &height), 4);
    EXPECT_TRUE(y >= 0 && y + height <= screen_size().height) << box;
    // OK lies at the bottom right, and a touch there closes the box.
    xdotool(string_printf("mousemove %d %d click 1", x + width - 60, y + height - 30));
    EXPECT_TRUE(program->shows_title(EDITOR));

    ASSERT_TRUE(saves());
    EXPECT_TRUE(program->shows_windows(1)) << "The same sounds are named only once.";
}

// Cleaners of old temporary files take the working copies, the stick is pulled out, and it comes back empty. The
// picture of a page that was never shown is lost with the sound.
TEST_F(Damaged, WhatASaveThatFailedLostIsToldByTheNextSaveThatWrites) {
    const std::string with_sound = string_replace(
        WHOLE_BOARD, "command=CmdSay\n", "command=CmdSay\nuse_sound=true\nsound=hello\nsound_src_filename=hello.wav\n");
    ZipWriter zip;
    zip.add_file("board", string_replace(with_sound, "text=apple\n", "text=apple\npicture=green\n"));
    zip.add_file("res/red", red);
    zip.add_file("res/green", read_file(plain_picture(0x00FF00).media().file).value());
    zip.add_file("res/hello", "RIFF");
    // Not open_file(), whose page list would show the second page too, and its green picture has
    // to stay unseen.
    start(scramble_board(zip.to_bytes().value()));
    ASSERT_GT(remove_working_copies(), 0u);
    ASSERT_TRUE(remove_path(file.parent_path()));

    // Not saves(), as no file can appear while the folder is missing.
    ASSERT_TRUE(asks_to_save());
    ASSERT_TRUE(program->shows_windows(2));
    leave_a_shot("could-not-create.png");
    xdotool("key Return");
    ASSERT_TRUE(program->shows_title("damaged.koralu* - Tivane Koralu"));
    ASSERT_TRUE(make_folder(file.parent_path()));
    // The board still has its unsaved change, so asking again is enough. The working copies were
    // already gone at the first try, and the loss must be told now that a file is written.
    xdotool("key ctrl+g");
    ASSERT_TRUE(run_until([&] { return file_exists(file); }));
    ASSERT_TRUE(program->shows_windows(2)) << "What was lost is told.";
    leave_a_shot("saved-without-a-lost-sound-and-picture.png");
    xdotool("key Return");
    EXPECT_TRUE(program->shows_title(EDITOR));

    const auto board = saved_board();
    const Cell& hello = *board->page_list.home_page()->cell_at(0, 0);
    ASSERT_TRUE(hello.picture()) << "The picture on show is kept.";
    // Red and opaque, as the last two digits are the alpha. The pixel lies one in from the edge of
    // the small image.
    EXPECT_EQ(pixel_at(hello.picture()->scale({4, 4}).image, 1, 1), "FF0000FF");
    EXPECT_FALSE(dynamic_cast<const CmdSay&>(*hello.commands().at(0)).sound());
    EXPECT_FALSE(page_of(*board, 2).cell_at(0, 0)->picture());
}

TEST_F(Damaged, APictureOnShowThatNoFileHoldsIsSavedAsItIsShown) {
    open(WHOLE_BOARD);
    ASSERT_GT(remove_working_copies(), 0u);
    // Now neither a copy nor the board's file has the picture, and only what the program holds for
    // the screen is left to save.
    ASSERT_TRUE(remove_path(file));
    ASSERT_TRUE(saves());
    EXPECT_TRUE(program->shows_windows(1)) << "Nothing was lost to tell.";
    leave_a_shot("saved-a-picture-on-show.png");
    EXPECT_TRUE(wait_for_color({0, 0, screen_size().width, screen_size().height}, 0xFF0000))
        << "Adding a page and taking it back showed the page again, with the picture.";

    const auto board = saved_board();
    const auto& picture = board->page_list.home_page()->cell_at(0, 0)->picture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(pixel_at(picture->scale({4, 4}).image, 1, 1), "FF0000FF");
    EXPECT_EQ(picture->id(), content_id(read_file(picture->media().file).value()))
        << "Under a name of its own, since it is not the picture that its name stood for.";
}

TEST_F(Damaged, ASaveNeverTakesAPictureOfAnotherBoardSavedOverItsFile) {
    const std::string symbol = "koralu1F34E";
    const auto installed = Picture::installed_bytes(symbol);
    ASSERT_TRUE(installed);
    const std::string keys = string_replace(WHOLE_BOARD, "text=bye\n", "text=bye\npicture=" + symbol + "\n");
    // Makes boards that differ only in the pictures' bytes. Keys and names are the same, so a save
    // that trusted the names would take the wrong picture.
    const auto board_of = [&](const std::string& drawing, const std::string& symbol_bytes) {
        ZipWriter zip;
        zip.add_file("board", keys);
        zip.add_file("res/red", drawing);
        zip.add_file("res/" + symbol, symbol_bytes);
        return scramble_board(zip.to_bytes().value());
    };
    open_file(board_of(red, *installed));
    ASSERT_GT(remove_working_copies(), 0u);
    const std::string blue = read_file(plain_picture(0x0000FF).media().file).value();
    // Both names now stand for blue. The member is set along with the file, so the wait below ends
    // only when the program has written over this board.
    ASSERT_TRUE(util_set_file_contents(file, bytes = board_of(blue, blue)));

    ASSERT_TRUE(asks_to_save());
    ASSERT_TRUE(program->shows_windows(2)) << "Whether to replace the other board.";
    xdotool("key alt+r");
    ASSERT_TRUE(run_until([&] { return read_file(file) != bytes; }));
    EXPECT_TRUE(program->shows_windows(1));
    const auto board = saved_board();
    const Page& home = *board->page_list.home_page();
    ASSERT_TRUE(home.cell_at(0, 0)->picture() && home.cell_at(1, 1)->picture());
    EXPECT_EQ(pixel_at(home.cell_at(0, 0)->picture()->scale({4, 4}).image, 1, 1), "FF0000FF");
    const Picture& kept = *home.cell_at(1, 1)->picture();
    EXPECT_EQ(kept.id(), symbol);
    // Blue would mean that the bytes came from the other board's file.
    EXPECT_EQ(content_id(read_file(kept.media().file).value()), content_id(*installed))
        << "The library's own picture, since that is the one on show.";
    ASSERT_TRUE(util_set_file_contents(scratch("installed.png"), *installed));
    EXPECT_EQ(plainly_changed(Picture({symbol, scratch("installed.png"), nullptr}).scale({16, 16}).image,
                              kept.scale({16, 16}).image),
              0);
}

// Two users, or two machines on a shared folder, open one board, and the second saves first.
TEST_F(Damaged, ASaveAsksBeforeItReplacesWhatAnotherProgramSavedMeanwhile) {
    start(board_file_bytes(WHOLE_BOARD, red));
    // A home of its own keeps the second program's settings and working copies apart, and the two
    // share only the board's file.
    Program other({file}, home_of_its_own(scratch("other")));
    ASSERT_TRUE(other.shows_windows(1));
    xdotool("key ctrl+shift+p");
    ASSERT_TRUE(other.shows_title("New page"));
    xdotool("key z z Return");
    ASSERT_TRUE(other.shows_title("damaged.koralu* - Tivane Koralu"));
    xdotool("key ctrl+g");
    ASSERT_TRUE(other.shows_title(EDITOR));
    const std::string theirs = read_file(file).value();
    ASSERT_NE(theirs, bytes);
    const auto pages_saved = [&] { return saved_board()->page_list.pages().size(); };
    ASSERT_EQ(pages_saved(), 3u);

    // Keys go to the active window, so the other program must be closed before the first one can
    // be driven again.
    xdotool("key alt+F4");
    ASSERT_TRUE(other.ends_well());
    ASSERT_TRUE(program->shows_title(EDITOR));
    ASSERT_TRUE(asks_to_save());
    ASSERT_TRUE(program->shows_windows(2));
    leave_a_shot("changed-by-another-program.png");
    xdotool("key Return");
    ASSERT_TRUE(program->shows_title("damaged.koralu* - Tivane Koralu")) << "Cancel is the default.";
    EXPECT_EQ(read_file(file), theirs);

    xdotool("key ctrl+g");
    ASSERT_TRUE(program->shows_windows(2));
    // The way out through another file name. Giving up the file dialog must leave the change
    // unsaved and the other program's file untouched.
    xdotool("key alt+a");
    ASSERT_TRUE(program->shows_title("Save board"));
    xdotool("key Escape");
    ASSERT_TRUE(program->shows_title("damaged.koralu* - Tivane Koralu"));
    EXPECT_EQ(read_file(file), theirs);

    xdotool("key ctrl+g");
    ASSERT_TRUE(program->shows_windows(2));
    xdotool("key alt+r");
    ASSERT_TRUE(program->shows_title(EDITOR));
    // The other program had saved three pages. Two show that its file was replaced by this
    // program's board, whose own added page was taken back.
    EXPECT_EQ(pages_saved(), 2u);

    // The same board may be written byte for byte as before, but every save puts a new file in place.
    const auto file_in_place = [&] {
        // The inode number tells the files apart even when their bytes are equal, as the old file
        // still exists while the new one is written. Zero stands for no file.
        struct stat status {};
        return stat(file.c_str(), &status) == 0 ? status.st_ino : ino_t{0};
    };
    const ino_t replaced = file_in_place();
    ASSERT_TRUE(asks_to_save());
    EXPECT_TRUE(run_until([&] { return file_in_place() != replaced; }));
    EXPECT_TRUE(program->shows_windows(1)) << "The file is the one that it wrote.";
}

} // namespace
} // namespace koralu::test
