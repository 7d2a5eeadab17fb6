/*
 * Runs the built program in play mode on a small board and checks that it outlives the loss of its
 * sound or speech server. The fixture saves the board and preferences, starts the program on them,
 * and then drives it only through mouse clicks. Results are read from outside, as sound heard by a
 * listener and text on the clipboard. Each test runs once per voice source.
 */
#include "support/desktop.h"
#include "support/fake-classes.h"
#include "support/listener.h"
#include "support/program.h"

namespace koralu::test {
namespace {

constexpr unsigned GROUND = 0xF0FFE0;
const char* const SENTENCE = "This sentence is long enough to be cut off in the middle by a server that goes away, "
                             "and it goes on and on so that there is time to do it.";

// Cells that speak a long sentence, type a word, and copy the message to the clipboard and clear it, since the
// clipboard shows what the cells did.
struct Servers : testing::TestWithParam<PreferencesVoiceSource> {
    Servers() {
        register_real_classes();
        board = make_board(2, 3); // The row below stays empty, and shows the ground.
        Page& home = *board->page_list.home_page();
        home.style()->bg_color = Color::rgb(GROUND);
        fill_cell(home, 0, 0, "sentence").commands = {
            command("CmdSay", {{"use_cell_text", "false"}, {"text", SENTENCE}})};
        fill_cell(home, 0, 1, "word").commands = {command("CmdType")};
        fill_cell(home, 0, 2, "copy").commands = {command("CmdCopyToClipboard"), command("CmdClearBar")};
        layout = on_screen(home);
        // Saving and installing come before the launch, since the program starts from these files.
        EXPECT_EQ(board->save_to_file(file), BoardResult::OK);
        preferences.voice_source = GetParam();
        install(seasoned_settings(), preferences);
        xdotool("mousemove 0 0");
        program.emplace(std::vector<std::string>{file, "--play"});
        EXPECT_TRUE(wait_for_color(page_corner(), GROUND) && program->shows_windows(1));
    }

    void click(int col) { xdotool(move_to(layout.box({0, col})) + "click 1"); }

    // It tries again, since a click may come before the page is ready for it.
    bool cells_answer() {
        // Each try ends by clearing the bar, so a lost copy click can leave "wordword" for one try
        // but not for the next.
        return run_until([&] {
            click(1);
            click(2);
            return Gtk::Clipboard::get()->wait_for_text() == "word";
        });
    }
    // The listener exists before the click, so the start of the sound is not missed. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    void start_sentence() {
        const Listener listener;
        click(0);
        ASSERT_TRUE(listener.wait_for_sound(300ms));
    }
    bool speech_returns() {
        return run_until([&] {
            const Listener listener;
            click(0);
            return listener.wait_for_sound(300ms);
        });
    }

    const Path file = scratch("servers.koralu");
    std::unique_ptr<Board> board;
    PageLayout layout;
    Preferences preferences;
    // Optional, so that the launch can wait until the constructor has prepared everything.
    // Declared last, it is destroyed first.
    std::optional<Program> program;
};

TEST_P(Servers, CellsAnswerWhileTheSoundServerIsGoneAndSpeechReturnsWithIt) {
    ASSERT_TRUE(cells_answer());
    start_sentence();
    program->expect_warning("audio: Could not open the sound output");
    {
        const SoundOutage outage;
        EXPECT_TRUE(cells_answer());
        // Asks for speech during the outage; the other cells must still answer afterwards.
        click(0);
        EXPECT_TRUE(cells_answer());
    }
    EXPECT_TRUE(speech_returns());
    EXPECT_TRUE(cells_answer());
    EXPECT_TRUE(program->running());
}

TEST_P(Servers, CellsAnswerAfterSpeechDispatcherDiesInMidSentence) {
    start_sentence();
    // SIGKILL cannot be caught, so the dispatcher gets no chance to shut down in order.
    signal_speech_dispatcher(SIGKILL);
    EXPECT_TRUE(cells_answer());
    EXPECT_TRUE(speech_returns());
    EXPECT_TRUE(cells_answer());
    EXPECT_TRUE(program->running());
}

INSTANTIATE_TEST_SUITE_P(, Servers, testing::Values(PreferencesVoiceSource::BARATINOO, PreferencesVoiceSource::SAPI),
                         [](const auto& info) { return std::string(enum_code(info.param)); });

} // namespace
} // namespace koralu::test
