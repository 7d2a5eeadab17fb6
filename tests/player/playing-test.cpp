/*
 * Runs cells in play mode and checks what their commands did, in which order, and what is left
 * after a change of page, board, mode or user. Most chains are built from Step commands, which add
 * letters to a shared string, so one comparison shows both which commands ran and when. Each
 * command has to hand control to the next one itself.
 */
#include "bar/answers.h"
#include "bar/bar.h"
#include "bar/notes.h"
#include "config/users.h"
#include "player/gaze-control.h"
#include "player/modes.h"
#include "player/voice.h"
#include "support/test-player.h"

namespace koralu::test {
namespace {

struct Step : Registered<Step, Command> {
    static constexpr Type TYPE{"Step", CommandPackage::MISC, "", "", ""};
    std::function<void(Player&, Cell&)> body;
    void execute(Player& player, Cell& cell) override { body(player, cell); }
};

struct Playing : testing::Test, TestPlayer {
    Playing() {
        for (const char* name : {"A", "B"})
            player.board().page_list.add_page(name);
        player.set_edit_mode(false);
    }

    std::shared_ptr<Command> step(std::function<void()> action, bool waits = false) {
        const auto command = std::make_shared<Step>();
        // The captures are copies, so the command can run long after step() has returned. An
        // action that waits is left to the player, which also goes on with the chain afterwards;
        // otherwise the body has to call execute_next() or the chain would stop here.
        command->body = [=](Player& player, Cell& cell) {
            if (waits)
                return player.execute_next_when_silent(action);
            action();
            player.execute_next(cell);
        };
        return command;
    }
    std::shared_ptr<Command> note(char letter, bool waits = false) {
        return step([this, letter] { done += letter; }, waits);
    }
    std::shared_ptr<Command> say() {
        return step([this] { player.bar.add("hello", {}, BarTokenType::WORDS); });
    }
    bool save_note(const std::string& text) {
        return player.notes.add(NotesNote(std::vector{NotesNoteToken{text, {}}}));
    }

    std::string done;
};

TEST_F(Playing, OtherCellsAreIgnoredWhileACommandWaitsForSpeech) {
    Cell& other = put_cell(0, 1, "", {note('x')});
    // The first waiting note runs at once because nothing is being spoken yet. The second waits
    // for "hello", and until then choosing the other cell does nothing, not even later.
    choose(put_cell(0, 0, "", {note('a', true), say(), note('b', true), note('c')}));
    choose(other);
    EXPECT_EQ(done, "a");
    finish_speaking();
    choose(other);
    EXPECT_EQ(done, "abcx");
}

TEST_F(Playing, AChainOutlivesItsBoardButAWaitingActionDoesNot) {
    choose(put_cell(0, 0, "", {step([this] { player.new_board(); }), note('a')}));
    // The new board drops the x that was waiting for silence, but the chain still goes on to b,
    // before the next cell adds c.
    choose(put_cell(0, 0, "", {say(), note('x', true), note('b')}));
    player.new_board();
    choose(put_cell(0, 0, "", {note('c')}));
    EXPECT_EQ(done, "abc");
}

TEST_F(Playing, JumpsLeaveATrailBack) {
    // Digits jump by index, < and > to a neighbour, b back, h home; t is the tab of A, and m changes the mode twice.
    const std::pair<std::string, std::string> CASES[] = {
        {"12bbb", "ABAHH"}, {"<>>>bb", "HABBAH"}, {"119b", "AAAH"}, {"12hb", "ABHH"},
        {"10hb", "AHHA"},   {"2tb", "BAH"},       {"12tb", "ABAH"}, {"12mb", "ABBH"},
    };
    // In "12tb" the trail holds home and A. The tab leads to A without adding to it, and going
    // back skips A, where the player already is, and lands on home. In "12hb" jumping home from B
    // clears the trail, so going back stays there.
    for (const auto& [moves, pages] : CASES) {
        // Jumping home clears the trail when it leaves another page, but not from the home page
        // itself, as "10hb" shows. Starting from A makes sure that nothing is left of the case
        // before.
        player.set_page(*player.board().page_list.page_from_name("A"));
        player.jump_home();
        std::string shown;
        for (const char move : moves) {
            switch (move) {
            case '<': player.jump_prev(); break;
            case '>': player.jump_next(); break;
            case 'b': player.jump_back(); break;
            case 'h': player.jump_home(); break;
            case 't': player.set_page(*player.board().page_list.page_from_name("A")); break;
            case 'm': player.set_edit_mode(true), player.set_edit_mode(false); break;
            default: player.jump_to_page_index(move - '0');
            }
            shown += player.page().name().front();
        }
        EXPECT_EQ(shown, pages) << moves;
    }
}

TEST_F(Playing, OnlyTheRightPasswordLeavesPlayModeAndNothingLeaksOut) {
    ASSERT_TRUE(player.settings.set_lock_edit_mode_password("Secret"));
    std::deque<std::optional<std::string>> attempts{std::nullopt, "secret", "Secret"};
    player.modes.password_wanted.connect([&](const PasswordRequest&) {
        // The fourth call below finds edit mode already on and must not ask again: the attempts
        // are used up by then, and at() would throw.
        const auto attempt = attempts.at(0);
        attempts.pop_front();
        return attempt;
    });
    Cell& ghost = put_cell(0, 0, "", {say()});
    choose(ghost);
    // These lines leave traces of play mode behind, which must be gone once the right password has
    // been given.
    ghost.sensitive = false;
    player.answers.add("yes", {});
    player.access.gaze.user_pause_gaze = true;

    for (const bool leaves : {false, false, true, true}) {
        player.set_edit_mode(true);
        EXPECT_EQ(player.edit_mode(), leaves);
        EXPECT_EQ(player.bar.text().empty(), leaves);
    }
    EXPECT_TRUE(ghost.sensitive && player.answers.count() == 0 && !player.access.gaze.user_pause_gaze);
}

TEST_F(Playing, ChoosingANoteToDeleteRunsNoCommand) {
    ASSERT_TRUE(save_note("first") && save_note("second"));
    Cell& shows_note = put_cell(0, 0, "", {note('x')});
    shows_note.text_content = Registry<TextContent>::create("TextContentNotes");
    player.refresh_text_contents();
    player.access.delete_note.begin(player.page(), put_cell(0, 1, ""), 2);

    choose(shows_note);
    // The cell showed the note at index 0, so deleting that one moves "second" up into its place.
    EXPECT_EQ(player.notes.note(0)->total_text(), "second");
    EXPECT_FALSE(player.access.delete_note.active());
    EXPECT_EQ(done, "");
}

TEST_F(Playing, AnotherUserBringsTheirOwnNotesVolumeAndTracker) {
    const std::string first = player.users.active_user_name();
    ASSERT_TRUE(save_note("private"));
    ASSERT_EQ(player.users.create_user("Ada"), UserResult::DONE);
    Preferences hers;
    hers.access_gaze_enabled = true;
    hers.voice_volume = 40;
    ASSERT_TRUE(hers.save_to_file("Ada"));

    player.users.set_active_user("Ada");
    EXPECT_EQ(player.notes.count(), 0);
    EXPECT_EQ(player.voice.volume(), 40);
    ASSERT_TRUE(player.gaze.available());
    // A calibration pauses the gaze, and switching back to the first user has to lift that pause
    // along with the tracker.
    player.gaze.manager()()->calibration_requested.emit();
    EXPECT_TRUE(player.access.gaze.pause_gaze());

    player.users.set_active_user(first);
    EXPECT_EQ(player.notes.count(), 1);
    EXPECT_FALSE(player.gaze.available() || player.access.gaze.pause_gaze);
}

} // namespace
} // namespace koralu::test
