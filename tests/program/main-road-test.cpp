/*
 * Drives the real program as a user would: xdotool moves the pointer and presses keys, and the
 * tests judge by colours on the screen, sound, window titles and how the process ends. The fixture
 * builds a board from the model, saves it to a scratch file and works out where its cells lie on
 * the screen. A test sets its preferences or settings first and starts the program afterwards,
 * since they are installed just before the start. Waiting for a colour or window before the next
 * key keeps input from arriving too early.
 */
#include "config/window-state.h"
#include "support/desktop.h"
#include "support/fake-classes.h"
#include "support/listener.h"
#include "support/program.h"

namespace koralu::test {
namespace {

// Tests tell pages, pictures and highlights apart by colour alone, so no two may be alike. The
// fixture puts the first four into the board; the last two must match what the program itself
// draws.
constexpr unsigned HOME = 0xFFF0E0, SECOND = 0xE0F0FF, APPLE = 0xE01010, BANANA = 0xE0E010, BEING_READ = 0x7986CB,
                   SCANNED = 0x0D47A1;

// Home has "apple", "banana", Read and a cell that speaks and jumps; the second page leads back.
struct MainRoad : testing::Test {
    MainRoad() {
        // Must come before make_board, which registers the fakes when it finds no text contents.
        register_real_classes();
        board = make_board(2, 4);
        Page &home = *board->page_list.home_page(), &second = *board->page_list.add_page("Second");
        fill_cell(home, 0, 0, "apple").picture = plain_picture(APPLE);
        fill_cell(home, 0, 1, "banana").picture = plain_picture(BANANA);
        // Assigning drops the CmdSay that fill_cell gives, so this cell does not speak; the next
        // one adds to it and keeps both.
        fill_cell(home, 0, 2, "read").commands = {command("CmdReadBar")};
        fill_cell(home, 0, 3, "more").add_command(command("CmdJump", {{"page_index", "1"}}));
        // In the same place as "more", so a second click without moving the pointer leads back.
        fill_cell(second, 0, 3, "back").commands = {command("CmdJumpBack")};
        home.style()->bg_color = Color::rgb(HOME);
        // A style of its own comes first, or the next line could recolour the home page too.
        second.use_custom_style(copy_of(*home.style(), false));
        second.style()->bg_color = Color::rgb(SECOND);
        layout = on_screen(home);
        // EXPECT, because a constructor cannot hold the return that ASSERT makes.
        EXPECT_EQ(board->save_to_file(file), BoardResult::OK);
        xdotool("mousemove 0 0");
    }

    // Called again in one test, this ends the running program before it starts the next, for
    // emplace destroys the old value first.
    void play() {
        install(settings, preferences);
        program.emplace(std::vector<std::string>{file, "--play"});
        ASSERT_TRUE(wait_for_color(page_corner(), HOME) && program->shows_windows(1));
    }
    void click_cell(int col) { xdotool(move_to(layout.box({0, col})) + "click 1"); }
    bool bar_shows(unsigned color) { return wait_for_color(*layout.bar, color); }
    // Keys count for nothing during the first half second of play mode.
    void press_first_key(const std::string& key) {
        run_for(700ms);
        xdotool("key " + key);
    }

    // The spaces, the bar and the accent go through the command line and the window title too.
    const Path file = scratch("fruit | més.koralu");
    std::unique_ptr<Board> board;
    PageLayout layout;
    Settings settings = seasoned_settings();
    Preferences preferences;
    std::optional<Program> program;
};

TEST_F(MainRoad, AClickOrADwellPutsAWordInTheBarAndSpeaksIt) {
    for (const bool on_click : {true, false}) {
        preferences.mouse_activate_on_click = on_click;
        preferences.mouse_hover_time = 0.3;
        play();
        Listener listener;
        EXPECT_FALSE(find_color(*layout.bar, on_click ? APPLE : BANANA));
        // The pointer still rests on the apple after the first round, so the dwell takes the
        // banana and the pointer has to move.
        xdotool(on_click ? move_to(layout.box({0, 0})) + "click 1" : move_to(layout.box({0, 1})));
        EXPECT_TRUE(bar_shows(on_click ? APPLE : BANANA));
        EXPECT_TRUE(listener.wait_for_sound(150ms));
    }
}

TEST_F(MainRoad, ReadHighlightsWordAfterWordWithEitherEngine) {
    preferences.comm_read_message = false;
    preferences.voice_rate = -5;
    for (const auto source : {PreferencesVoiceSource::BARATINOO, PreferencesVoiceSource::SAPI}) {
        SCOPED_TRACE(enum_code(source));
        preferences.voice_source = source;
        play();
        click_cell(0);
        click_cell(1);
        ASSERT_TRUE(bar_shows(BANANA));
        // Divides the bar: a highlight found before this point counts as the apple's, any other as
        // the banana's.
        const int end_of_apple = *find_color(*layout.bar, APPLE) + layout.bar->height / 2;

        Listener listener;
        click_cell(2);
        std::string highlights;
        EXPECT_TRUE(run_until([&] {
            const auto at = find_color(*layout.bar, BEING_READ);
            const char now = !at ? '-' : *at < end_of_apple ? 'a' : 'b';
            // Only changes are noted, so the pace of polling does not matter: nothing, apple,
            // apple, banana, nothing gives "-ab-". A gap between the words would give "-a-b-",
            // which does not end the wait.
            if (!highlights.ends_with(now))
                highlights += now;
            return highlights.ends_with("ab-");
        })) << highlights;
        EXPECT_TRUE(listener.wait_for_sound(300ms));
    }
}

TEST_F(MainRoad, JumpsTurnPagesAlsoWithoutASoundServer) {
    play();
    program->expect_warning("audio: Could not open the sound output");
    std::optional<SoundOutage> outage;
    for (int round = 0; round < 2; ++round) {
        click_cell(3);
        EXPECT_TRUE(wait_for_color(page_corner(), SECOND));
        xdotool("click 1");
        EXPECT_TRUE(wait_for_color(page_corner(), HOME));
        // The first round runs with sound and the second without. The outage lasts until the test
        // returns, when its destructor starts a new server.
        if (!outage)
            outage.emplace();
    }
}

TEST_F(MainRoad, TwoKeysScanToAWordAndSpeakIt) {
    preferences.access_mode = PreferencesAccessMode::SCANNING;
    play();
    Listener listener;
    press_first_key("space");
    EXPECT_TRUE(wait_for_color(grown(layout.box({0, 0}), 10), SCANNED));
    // The scan stands on the apple; space moves it to the banana and Return chooses that.
    xdotool("key space sleep 0.1 key Return");
    EXPECT_TRUE(bar_shows(BANANA));
    EXPECT_TRUE(listener.wait_for_sound(150ms));
}

TEST_F(MainRoad, OneKeyScansByItselfToAWordAndSpeaksIt) {
    preferences.access_mode = PreferencesAccessMode::SCANNING;
    preferences.scan_sequential = true;
    preferences.scan_sequential_time = 1;
    play();
    Listener listener;
    // Across the middle of the banana's top edge, which the outline of no other cell crosses.
    const Rect banana = layout.box({0, 1});
    // A strip 4 wide and 20 high, centred on the edge: a box at x 100, y 50 and 200 wide gives x
    // 198 to 202 and y 40 to 60.
    ASSERT_TRUE(wait_for_color({banana.x + banana.width / 2 - 2, banana.y - 10, 4, 20}, SCANNED));
    xdotool("key Return");
    EXPECT_TRUE(bar_shows(BANANA));
    EXPECT_TRUE(listener.wait_for_sound(150ms));
}

TEST_F(MainRoad, F5AndEscapeLeaveOnlyThroughThePassword) {
    ASSERT_TRUE(settings.set_lock_edit_mode_password("key"));
    play();
    for (const auto& [key, attempt] : {std::pair{"F5", "wrong"}, {"Escape", "key"}}) {
        // In the second round this also shows that the wrong password closed its prompt and did
        // not end the program.
        ASSERT_TRUE(program->shows_windows(1));
        press_first_key(key);
        ASSERT_TRUE(program->shows_windows(2));
        xdotool(std::string("type ") + attempt);
        xdotool("key Return");
    }
    EXPECT_TRUE(program->ends_well());
    EXPECT_FALSE(file_exists(util_config_filename("state")));
}

TEST_F(MainRoad, ASecondStartHandsOverItsBoardAndABrokenOneChangesNothing) {
    install(settings);
    ASSERT_TRUE(util_set_file_contents(scratch("broken.koralu"), "no board"));
    program.emplace(std::vector<std::string>{});
    ASSERT_TRUE(program->shows_title("New board - Tivane Koralu"));

    // The first program keeps the folder it was started in, so the bare names below reach it only
    // if the second start makes them complete.
    std::filesystem::current_path(scratch());
    EXPECT_TRUE(Program({file.filename()}).ends_well());
    EXPECT_TRUE(program->shows_title("fruit | més.koralu - Tivane Koralu"));
    EXPECT_TRUE(Program({"broken.koralu"}).ends_well());
    ASSERT_TRUE(program->shows_windows(2));
    xdotool("key Escape");
    EXPECT_TRUE(program->shows_title("fruit | més.koralu - Tivane Koralu"));
}

TEST_F(MainRoad, QuittingInPlayKeepsTheFullScreenSizeAndLeavesNoTemporaryFiles) {
    install(settings);
    const auto temporary = list_folder(util_root_temp_filename());
    program.emplace(std::vector<std::string>{file});
    ASSERT_TRUE(program->shows_windows(1));
    xdotool("getactivewindow windowsize --sync 900 600 sleep 0.3");
    xdotool("key F5");
    ASSERT_TRUE(wait_for_color(page_corner(), HOME));
    // The keys wait for half a second after play begins.
    xdotool("sleep 0.6 key F5");
    EXPECT_TRUE(program->shows_width(900));
    xdotool("key F5");
    ASSERT_TRUE(wait_for_color(page_corner(), HOME));
    xdotool("key alt+F4");
    EXPECT_TRUE(program->ends_well());
    // Quitting from play saves the width of the full screen, not the 900 that leaving play by F5
    // brought back.
    EXPECT_EQ(WindowState::load(screen_size()).window_width(), screen_size().width);
    EXPECT_EQ(list_folder(util_root_temp_filename()), temporary);
}

TEST_F(MainRoad, ACrashLeavesAReportShowsTheNoticeAndFails) {
    play();
    program->send_signal(SIGABRT);
    EXPECT_TRUE(program->shows_title("Koralu"));
    // The process must still die by the signal after the notice, so that whoever started it sees a
    // failure.
    EXPECT_TRUE(program->ends_by(SIGABRT));
    EXPECT_TRUE(file_exists(util_config_filename("crash.dmp")));
}

} // namespace
} // namespace koralu::test
