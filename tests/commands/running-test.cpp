#include "commands/music.h"
#include "player/gaze-control.h"
#include "player/music.h"
#include "player/voice.h"
#include "rig.h"
#include "support/listener.h"
#include "support/tone.h"

namespace koralu::test {
namespace {

using Running = Rig;

TEST_F(Running, EveryCommandHasItsPicturesAndHandsBackOnceWithItsDefaults) {
    show_window();
    // Without the companion program, one of them shows a notice. Nobody answers it.
    const DialogAnswers answers{[&](Gtk::Dialog& notice) {
        screenshot(notice, "companion-missing");
        clock.advance(8s);
    }};
    for (const auto& prototype : Registry<Command>::prototypes()) {
        const Command::Type& type = prototype->type();
        EXPECT_TRUE(file_exists(util_data_filename(type.icon())) && file_exists(type.picture().media().file))
            << type.type_name;
        run(type.type_name);
        finish_speaking();
    }
}

TEST_F(Running, JumpsTurnThePages) {
    player.add_page_full("Second");
    player.add_page_full("Third");
    for (const auto& [name, index, page] : {std::tuple{"CmdJump", "2", "Third"},
                                            {"CmdJumpNext", "", "Third"},
                                            {"CmdJumpPrev", "", "Second"},
                                            {"CmdJump", "7", "Second"},
                                            {"CmdJumpBack", "", "Third"},
                                            {"CmdJumpHome", "", "Home"},
                                            {"CmdJumpNext", "", "Second"}}) {
        run(name, {{"page_index", index}});
        EXPECT_EQ(player.page().name(), page) << name;
    }
}

TEST_F(Running, AJumpWaitsForSpeechButNeverLeadsIntoAnotherBoard) {
    player.preferences.comm_read_message = true;
    player.add_page_full("Second");
    ASSERT_EQ(player.board().save_to_file(scratch("other.koralu")), BoardResult::OK);

    say("hello");
    run("CmdJumpNext", {{"wait_speak_done", "false"}});
    start(command("CmdJumpHome"));
    EXPECT_EQ(player.page().name(), "Second");
    EXPECT_EQ(Probe::runs, 0);
    finish_speaking();
    EXPECT_EQ(player.page().name(), "Home");
    EXPECT_EQ(Probe::runs, 1);

    say("again");
    start(command("CmdJumpNext"));
    ASSERT_TRUE(player.open_board(scratch("other.koralu"), false));
    finish_speaking();
    EXPECT_EQ(player.page().name(), "Home");
    EXPECT_EQ(Probe::runs, 1);
}

TEST_F(Running, AGhostedCellComesBackWithItsPage) {
    player.add_page_full("Second");
    Cell& ghost = start(command("CmdGhostCell", {{"hide_completely", "true"}}));
    EXPECT_TRUE(!ghost.sensitive() && ghost.hide_completely());
    player.jump_next();
    player.jump_back();
    EXPECT_TRUE(ghost.sensitive());
}

TEST_F(Running, MusicIsHeardAndOneCellPausesAndResumesIt) {
    const Music& music = player.music;
    const auto toggle = std::make_shared<CmdPlayMusic>();
    toggle->from_music_folder = false;
    toggle->sound = Sound::from_file(tone(60s), false);
    toggle->pause = toggle->resume = true;

    const Listener listener;
    start(toggle);
    EXPECT_TRUE(listener.wait_for_sound(100ms));
    for (const auto& [step, plays] : {std::pair<std::shared_ptr<Command>, bool>{toggle, false},
                                      {toggle, true},
                                      {command("CmdPauseMusic"), false},
                                      {command("CmdResumeMusic"), true}}) {
        start(step);
        EXPECT_TRUE(run_until([&, plays = plays] { return plays ? music.is_playing() : music.is_paused(); }));
    }
    run("CmdStopMusic");
    EXPECT_FALSE(music.is_playing() || music.is_paused());
}

TEST_F(Running, VolumesStepWithinBoundsAndLeaveThePreferences) {
    player.voice.change_volume(95);
    player.music.change_volume(5);
    for (const auto& [name, voice, music] : {std::tuple{"CmdVoiceVolumeUp", 100, 5},
                                             {"CmdVoiceVolumeDown", 90, 5},
                                             {"CmdMusicVolumeDown", 90, 0},
                                             {"CmdMusicVolumeUp", 90, 10}}) {
        run(name);
        EXPECT_EQ(std::pair(player.voice.volume(), player.music.volume()), std::pair(voice, music)) << name;
    }
    EXPECT_EQ(player.preferences.music_volume(), Preferences().music_volume());
}

TEST_F(Running, TheGazeIsPausedOnlyWhileThereIsAWayToResumeIt) {
    const GazeInput& gaze = player.access.gaze;
    run("CmdGazePause");
    run("CmdGazeCalib");
    EXPECT_FALSE(gaze.user_pause_gaze() || gaze.pause_gaze());

    player.preferences.access_gaze_enabled = true;
    player.preferences.changed.emit();
    for (const bool silent : {false, true}) {
        dynamic_cast<FakeGazeManager&>(*player.gaze.manager()()).silent = silent;
        run("CmdGazeCalib");
        EXPECT_TRUE(gaze.pause_gaze());
        clock.advance(10min);
        EXPECT_FALSE(gaze.pause_gaze());
    }
    run("CmdGazePause");
    EXPECT_TRUE(gaze.user_pause_gaze());
}

} // namespace
} // namespace koralu::test
