/*
 * Plays a 3 by 4 board in the running program, clicks its cells with the pointer and checks what
 * comes out, such as clipboard text, sound or a PDF. put() fills the places in order and keeps
 * each cell's area under its name, and click_cells() finds it there. A test therefore puts its
 * cells and sets its preferences first, then calls play(), which saves the board, starts the
 * program on it and waits for the page's ground colour.
 */
#include "support/fake-classes.h"
#include "support/listener.h"
#include "support/program.h"
#include "support/tone.h"

namespace koralu::test {
namespace {

constexpr unsigned GROUND = 0xFFF0E0;

// Each cell has a name to be clicked by, and the clipboard shows what the bar holds.
struct Cells : testing::Test {
    Cells() {
        register_real_classes();
        board = make_board(3, 4);
        page().style()->bg_color = Color::rgb(GROUND);
        preferences.comm_read_message = false;
        // Copying comes before clearing, so a try that made the wrong message leaves nothing in
        // the bar for the next one.
        put("copy", {command("CmdCopyToClipboard"), command("CmdClearBar")});
    }

    Page& page() { return *board->page_list.home_page(); }

    // The number of names so far is the place: after five names the next cell gets place 5, which
    // is row 1, column 1. Names must differ, since a repeated one would not raise the count and
    // the cell after it would land on the same place. The board has room for twelve.
    Cell& put(const std::string& name, Cell::Commands commands, const char* content = nullptr) {
        const int place = int(places.size());
        Cell& cell = fill_cell(page(), place / 4, place % 4, name);
        cell.commands = std::move(commands);
        if (content)
            cell.text_content = Registry<TextContent>::create(content);
        places[name] = cell.area;
        return cell;
    }

    void play() {
        save(scratch("cells.koralu"));
        start(scratch("cells.koralu"));
    }
    void save(const Path& file) {
        program.reset();
        // The old page must be off the screen, or start() could take its colour for that of the
        // new program.
        ASSERT_TRUE(run_until([] { return !find_color(page_corner(), GROUND); }));
        install(seasoned_settings(), preferences);
        ASSERT_EQ(board->save_to_file(file), BoardResult::OK);
    }
    void start(const Path& file) {
        program.emplace(std::vector<std::string>{file, "--play"});
        ASSERT_TRUE(wait_for_color(page_corner(), GROUND) && program->shows_windows(1));
    }

    void click_cells(std::initializer_list<const char*> names) {
        for (const char* name : names)
            xdotool(move_to(on_screen(page()).box(places.at(name))) + "click 1");
    }

    // It tries again, since the program reads its words in the background.
    bool cells_make(std::initializer_list<const char*> names, const std::string& message) {
        // Every try types the whole message afresh and copies it, so only one complete try can
        // match.
        return run_until([&] {
            click_cells(names);
            click_cells({"copy"});
            return Gtk::Clipboard::get()->wait_for_text() == message;
        });
    }

    std::unique_ptr<Board> board;
    std::map<std::string, GridArea> places;
    Preferences preferences;
    std::optional<Program> program;
};

TEST_F(Cells, ANoteAndAnAddedWordSurviveARestart) {
    put("zorb", {command("CmdType")});
    put("l", {command("CmdType")});
    put("prediction", {command("CmdSay")}, "TextContentTextPredict");
    put("note", {command("CmdSay")}, "TextContentNotes");
    put("save", {command("CmdSaveNote")});
    play();
    // The keys make "zorb", then "zorbl", and after the prediction "zorbl l", which is saved as
    // the note before "copy" clears the bar. After the restart "zorb" alone must be completed to
    // "zorbl", and the note adds "zorbl l".
    ASSERT_TRUE(cells_make({"zorb", "l", "prediction", "l", "save"}, "zorbl l"));

    // A try made before the words have loaded must not add the partial word, or it would stand first ever after.
    preferences.allow_add_to_dictionary = false;
    play();
    EXPECT_TRUE(cells_make({"zorb", "prediction", "note"}, "zorbl zorbl l"));
}

TEST_F(Cells, TheMusicFolderIsHeardAndStepsBothWays) {
    const std::string loud = read_file(tone(60s)).value();
    std::string silent = loud;
    // The first 24 bytes, the length of the shortest .au header, stay as they are, so both files
    // are valid and equally long.
    std::fill(silent.begin() + 24, silent.end(), '\0');
    preferences.music_folder = scratch("music");
    ASSERT_TRUE(make_folder(scratch("music")) && util_set_file_contents(scratch("music/1.au"), loud) &&
                util_set_file_contents(scratch("music/2.au"), silent));
    put("play", {command("CmdPlayMusic")});
    put("next", {command("CmdMusicNext")});
    put("previous", {command("CmdMusicPrev")});
    play();

    Listener listener;
    click_cells({"play"});
    EXPECT_TRUE(listener.wait_for_sound(200ms));
    click_cells({"next"});
    EXPECT_TRUE(run_until([&] {
        // Each round counts only what is newly heard, since the loud file's sound from before the
        // click would otherwise never get back to zero.
        listener.forget();
        listener.catch_up();
        return listener.sound() == 0ms;
    }));
    click_cells({"previous"});
    EXPECT_TRUE(listener.wait_for_sound(200ms));
}

TEST_F(Cells, WhatTheCellsHandOutArrives) {
    const Path program_file = scratch("old/my program");
    // The script writes under another name and renames at the end, so the arguments can be read
    // whole as soon as their file exists.
    ASSERT_TRUE(make_folder(scratch("old/more")) && util_set_file_contents(program_file, R"(#!/bin/sh
printf '[%s]' "$@" "${GDK_GL-}" > "$0.new" && mv "$0.new" "$(dirname "$0")/arguments")"));
    std::filesystem::permissions(program_file, std::filesystem::perms::owner_all);
    const auto linked = make_board(1, 1);
    linked->page_list.home_page()->style()->bg_color = Color::rgb(0x102030);
    ASSERT_EQ(linked->save_to_file(scratch("old/more/linked.koralu")), BoardResult::OK);

    put("hello", {command("CmdSay")});
    put("image", {command("CmdCopyToClipboard", {{"as_text", "false"}})});
    put("capture", {command("CmdExportPdf")});
    // The quotes must keep "b c" together, while $HOME;ls must arrive as it is written, with no
    // shell to expand or split it.
    put("run", {command("CmdShellExecute", {{"uri", program_file}, {"parameters", R"(-a "b c" $HOME;ls)"}})});
    put("open", {command("CmdOpenBoard", {{"filename", scratch("old/more/linked.koralu")}})});
    // Both boards move, and the program with them.
    save(scratch("old/cells.koralu"));
    // The names stored in the cells still begin with the old folder, which is gone, so the program
    // and the linked board must be found from where the board is now.
    std::filesystem::rename(scratch("old"), scratch("new"));
    // GTK keeps the visuals that GL chose on the screen for the next program, which then needs no GL to choose them.
    Glib::spawn_command_line_sync("xprop -root -remove GDK_VISUALS");
    start(scratch("new/cells.koralu"));

    const auto clipboard = Gtk::Clipboard::get();
    clipboard->set_text("before");
    EXPECT_TRUE(run_until([&] {
        click_cells({"hello", "image"});
        return bool(clipboard->wait_for_image());
    }));
    // The tries above may have left several words in the bar. The first copy here takes and clears
    // them, and a later try gets "hello" alone.
    EXPECT_TRUE(cells_make({"hello"}, "hello"));

    const Path captures = util_user_doc_filename("Captures");
    remove_path(captures);
    click_cells({"capture"});
    std::optional<std::string> pdf;
    EXPECT_TRUE(run_until([&] {
        std::error_code ignored;
        // Until the folder exists the error code makes this an empty loop instead of an exception,
        // and the next round looks again.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(captures, ignored))
            if (entry.path().extension() == ".pdf" && (pdf = read_file(entry.path())) && pdf->ends_with("%%EOF\n"))
                return true;
        return false;
    }));
    EXPECT_TRUE(pdf && pdf->starts_with("%PDF"));

    click_cells({"run"});
    EXPECT_TRUE(run_until([] { return file_exists(scratch("new/arguments")); }));
    // The last is what the program set for itself only.
    EXPECT_EQ(read_file(scratch("new/arguments")), "[-a][b c][$HOME;ls][]");

    click_cells({"open"});
    EXPECT_TRUE(wait_for_color(page_corner(), 0x102030));
    // Nothing that it did needs GL, whose libraries would cost it over 30 MiB.
    const std::string maps = read_file("/proc/" + program->id() + "/maps").value_or("");
    // An empty text means that the maps could not be read, which must not pass for a program
    // without GL.
    EXPECT_FALSE(maps.empty() || maps.find("/libGL") != std::string::npos);
}

} // namespace
} // namespace koralu::test
