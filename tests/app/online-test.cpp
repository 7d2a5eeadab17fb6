/*
 * Checks that dialogs which open by themselves, for an update or a first run, hold back while a
 * board plays and come up once edit mode is on. A test sets the cause, calls start() and then goes
 * through both modes.
 */
#include "app/koralu.h"
#include "support/test-player.h"
#include "support/web-service.h"
#include "support/widgets.h"

namespace koralu::test {
namespace {

// The program starts on its launch board, in play mode.
struct UnaskedDialog : testing::Test, TestPlayer {
    void start() {
        player.settings.launch_board = true;
        player.settings.launch_board_filename = scratch("board.koralu");
        ASSERT_EQ(make_board()->save_to_file(scratch("board.koralu")), BoardResult::OK);
        koralu.start({});
        ASSERT_FALSE(player.edit_mode());
    }

    void expect_it_only_in_edit_mode(const std::string& button) {
        const DialogAnswers answers{[&](Gtk::Dialog& dialog) {
            EXPECT_TRUE(player.edit_mode());
            EXPECT_TRUE(run_until([&] { return try_find(dialog, button); }));
            xdotool("key Escape");
        }};
        // Ten seconds of play mode come first: a dialog that opened now would fail the edit mode
        // check in its step.
        clock.advance(10s);
        for (const bool edit : {true, false, true}) {
            player.set_edit_mode(edit);
            clock.advance(10s);
        }
    }

    WebService web;
    Koralu koralu{player};
};

TEST_F(UnaskedDialog, OfAnUpdateWaitsForEditMode) {
    web.offer_plugin("Voices");
    player.settings.first_run = false;
    start();
    // The offer must have arrived before the wait in play mode means anything.
    ASSERT_TRUE(run_until([&] { return koralu.actions[Action::UPDATE].visible(); }));
    expect_it_only_in_edit_mode("Install");
}

TEST_F(UnaskedDialog, OfTheFirstRunWaitsForEditMode) {
    start();
    expect_it_only_in_edit_mode("Go");
}

} // namespace
} // namespace koralu::test
