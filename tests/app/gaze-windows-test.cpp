/*
 * Opens the windows of gaze control on a real display and checks what they show, when gaze
 * selection pauses and where the focus goes afterwards. A test picks a tracker with use(), sets
 * the state of the fake manager and its tracker, and advances the test clock. DialogAnswers holds
 * one step for each dialog, in the order in which they open, and has to exist before the action or
 * click that opens the first. What arrives through the window system is waited for with run_until.
 */
#include "app/koralu.h"
#include "dialogs/gaze/drawing.h"
#include "player/gaze-control.h"
#include "support/pixels.h"
#include "support/test-player.h"
#include "support/widgets.h"

namespace koralu::test {
namespace {

using Tracker = PreferencesEyeTracker;

struct GazeWindowsTest : testing::Test, TestPlayer {
    GazeWindowsTest() {
        player.preferences.access_gaze_enabled = true;
        present(player.window);
    }

    // Brings in a new manager: update() replaces the one before, so a reference from an earlier
    // call must not be used again. The cast is unchecked and relies on the test player making
    // FakeGazeManagers.
    FakeGazeManager& use(Tracker tracker) {
        player.preferences.gaze_tracker = tracker;
        player.gaze.update();
        return static_cast<FakeGazeManager&>(*player.gaze.manager()());
    }
    // Finds a window by its dynamic type among the toplevels, hidden ones too, and returns the
    // first match. gaze_selects_again() relies on that when it asks a calibration window that is
    // already hidden whether it is visible.
    template <class Window> static Window& window() {
        for (Gtk::Window* one : Gtk::Window::list_toplevels())
            if (auto* match = dynamic_cast<Window*>(one))
                return *match;
        throw std::runtime_error("There is no such window");
    }
    bool calibration_appears() {
        return run_until([] { return window<DlgGazeCalibration>().is_active(); });
    }
    bool gaze_selects_again() {
        return run_until([&] {
            return !player.access.gaze.pause_gaze && !window<DlgGazeCalibration>().get_visible() &&
                   player.window.is_active();
        });
    }

    Koralu koralu{player};
};

TEST_F(GazeWindowsTest, EveryEndOfACalibrationHandsTheFocusBack) {
    const std::map<std::string, std::function<void(FakeGazeManager&)>> endings{
        {"done", [&](auto&) { clock.advance(10min); }},
        {"Escape", [](auto&) { xdotool("key Escape"); }},
        {"closed", [](auto&) { window<DlgGazeCalibration>().close(); }},
        {"tracker lost", [](auto& manager) { manager.tracker().state = GazeTrackerState::NOT_CONNECTED; }},
        {"manager replaced", [&](auto&) { player.gaze.update(); }},
    };
    // A std::map goes by its keys, so the rounds run as Escape, closed, done, manager replaced,
    // tracker lost, and not as written above.
    for (const auto& [name, end] : endings) {
        FakeGazeManager& manager = use(Tracker::EYE_TECH);
        player.gaze.calibrate(true);
        ASSERT_TRUE(calibration_appears()) << name;
        // Lets the calibration get under way before it is ended; the next test sees a target on
        // the screen after the same wait.
        clock.advance(2s);
        end(manager);
        ASSERT_TRUE(gaze_selects_again()) << name;
    }
}

TEST_F(GazeWindowsTest, TheResultsOfACarersCalibrationStayUntilTheCloseBoxIsClicked) {
    using enum GazeCalibPointState;
    player.preferences.gaze_calib_use_target_images = true;
    player.preferences.gaze_calib_target_img_filename_sample = scratch("missing.png");
    use(Tracker::EYE_TRIBE).tracker().calib_result.calibpoints = {{VALID, {}, {300, 300}}, {RESAMPLE, {}, {}}};
    DialogAnswers answers{press("Calibrate")};
    koralu.actions[Action::GAZE].trigger();
    ASSERT_TRUE(calibration_appears());

    auto& calibration = window<DlgGazeCalibration>();
    // Beside the dot in the middle of the target at these fractions of the screen.
    const auto shows = [&](double x, double y, unsigned color) {
        // Takes a new screenshot at each try until the pixel has the colour. The offset of 8 keeps
        // off the dot: in a shot of 1920 by 1080, 0.5 and 0.5 give the pixel 968, 540.
        return run_until([&] {
            const Image shot = screenshot(calibration, string_printf("gaze-calibration-%06X", color));
            return pixel_at(shot, int(x * shot->get_width()) + 8, int(y * shot->get_height())) ==
                   Color::rgb(color).to_hex();
        });
    };
    clock.advance(2s);
    ASSERT_TRUE(shows(0.5, 0.5, 0xFFEB3B));
    const Point close_box{calibration.get_width() - 30.0, 30};
    // A click on the place of the close box while the targets still run: the results further down
    // must appear all the same.
    mouse_click(calibration, close_box);

    clock.advance(10min);
    // The middle is waited for first: green there in place of the yellow target tells that the
    // results are on.
    EXPECT_TRUE(shows(0.5, 0.5, 0x00FF00) && shows(0.1, 0.1, 0xFFFF00) && shows(0.5, 0.9, 0xFF0000));
    mouse_click(calibration);
    EXPECT_TRUE(calibration.get_visible() && player.access.gaze.pause_gaze);
    mouse_click(calibration, close_box);
    EXPECT_TRUE(gaze_selects_again());
}

TEST_F(GazeWindowsTest, TheDialogFollowsTheTrackerAndOffersWhatItsFamilyHas) {
    for (const auto& [tracker, video, verdict] : {std::tuple{Tracker::EYE_TECH, true, false},
                                                  {Tracker::EYE_TRIBE, false, true},
                                                  {Tracker::IRISBOND, false, false}}) {
        FakeGazeManager& manager = use(tracker);
        manager.tracker().state = GazeTrackerState::NOT_CONNECTED;
        DialogAnswers answers{[&, video = video, verdict = verdict](Gtk::Dialog& dialog) {
            // The flags tell the screenshots of the three rounds apart: gaze-dialog-10, then 01,
            // then 00.
            const std::string name = string_printf("gaze-dialog-%d%d", video, verdict);
            EXPECT_TRUE(player.access.gaze.pause_gaze);
            EXPECT_EQ(bool(try_find<Gtk::Switch>(dialog)), video);
            EXPECT_EQ(bool(try_find(dialog, "Bad")), verdict);
            clock.advance(1s);
            EXPECT_FALSE(find(dialog, "Calibrate").is_sensitive());
            screenshot(dialog, name + "-off");

            manager.tracker().state = GazeTrackerState::CONNECTED;
            manager.look_at({0.5, 0.5});
            clock.advance(1s);
            EXPECT_TRUE(find(dialog, "Calibrate").is_sensitive());
            screenshot(dialog, name + "-on");
            if (video) {
                manager.tracker().stream_image = make_image({64, 48}, Cairo::FORMAT_RGB24);
                find<Gtk::Switch>(dialog).set_active();
                clock.advance(1s);
                screenshot(dialog, name + "-video");
            }
            xdotool("key Escape");
        }};
        koralu.actions[Action::GAZE].trigger();
        EXPECT_TRUE(gaze_selects_again());
    }
}

TEST_F(GazeWindowsTest, ADoubleClickOpensTheDialogWhichSurvivesANewManager) {
    use(Tracker::EYE_TRIBE).look_at({0.5, 0.5});
    screenshot(window<WindowGazeState>(), "gaze-state");
    EXPECT_TRUE(player.window.is_active());

    bool replaced = false;
    // The click in the first step opens the second dialog. There update() replaces the manager
    // while that dialog is open, and the two clicks that follow must still find it working.
    DialogAnswers answers{[](Gtk::Dialog& dialog) {
                              click(dialog, "Edit calibration");
                              EXPECT_FALSE(dialog.get_visible());
                          },
                          [&](Gtk::Dialog& look) {
                              screenshot(look, "gaze-look");
                              player.gaze.update();
                              replaced = true;
                              clock.advance(1s);
                              click(look, "Use defaults");
                              click(look, "Cancel");
                          }};
    xdotool(move_to(window<WindowGazeState>()) + "click --repeat 2 --delay 50 1");
    // The double click comes in through the window system, not by a call that returns when the
    // dialogs are done, so the flag from the second step is waited for.
    EXPECT_TRUE(run_until([&] { return replaced; }));
    EXPECT_TRUE(gaze_selects_again());
}

TEST_F(GazeWindowsTest, TheFloatingWindowSaysWhatGazeControlIsDoingUntilItShowsThePupils) {
    using enum GazeManagerState;
    FakeGazeManager& manager = use(Tracker::EYE_TRIBE);
    auto& floating = window<WindowGazeState>();
    // The width of the window once it shows the pupils, a sixteenth of the monitor: 120 on one of
    // 1920. With words in it the window is wider.
    const int small = gaze_monitor(manager.tracker()).width / 16;
    // Pixels of the light text on the dark ground, or of the dark pupils on the light one.
    const auto marks = [&](const std::string& name) {
        // Counts exact matches, so the blended pixels at the edges of letters are left out and the
        // limits below are low. Which colour is counted follows ready() at that moment.
        const Image shot = screenshot(floating, "gaze-window-" + name);
        int count = 0;
        for (int y = 0; y < shot->get_height(); ++y)
            for (int x = 0; x < shot->get_width(); ++x)
                count += pixel_at(shot, x, y) == (manager.ready() ? "000000FF" : "FAFAFAFF");
        return count;
    };
    const std::pair<GazeManagerState, const char*> states[] = {
        {STARTING, "starting"}, {CONNECTING, "connecting"}, {CONNECTION_ERROR, "waiting"}, {RUNNING, "running"}};
    for (const auto& [state, name] : states) {
        manager.state = state;
        // With the tracker's state unknown, even RUNNING has to show words and not pupils.
        manager.tracker().state = GazeTrackerState::UNKNOWN;
        EXPECT_TRUE(run_until([&] { return floating.get_allocated_width() > small; })) << name;
        EXPECT_GT(marks(name), 20) << name;
    }
    manager.tracker().state = GazeTrackerState::CONNECTED;
    manager.look_at({0.5, 0.5});
    EXPECT_TRUE(run_until([&] { return floating.get_allocated_width() == small; }));
    EXPECT_GT(marks("seeing"), 10);
}

TEST_F(GazeWindowsTest, InLockedPlayModeOnlyTheCalibrationSettingsTakeThePassword) {
    ASSERT_TRUE(player.settings.set_lock_edit_mode_password("key"));
    player.set_edit_mode(false);
    use(Tracker::EYE_TRIBE).look_at({0.5, 0.5});
    Gtk::Dialog* gaze_dialog = nullptr;
    // Above the gaze dialog, and in words of its own: nothing leaves play mode.
    const auto type = [&](const std::string& attempt) {
        // The attempt is copied, since the step runs after type() has returned and its parameter
        // has gone.
        return [&, attempt](Gtk::Dialog& prompt) {
            EXPECT_EQ(prompt.get_transient_for(), gaze_dialog);
            EXPECT_TRUE(try_find(prompt, "Enter password to edit the calibration settings"));
            find<UiEntry>(prompt).set_text(attempt);
            click(prompt, "OK");
        };
    };
    std::vector<std::string> shown;
    // The three clicks on Edit calibration take one prompt each: a wrong password, Cancel, and the
    // right one, after which the look dialog opens. Calibrate has no step left in the list, as it
    // must not ask.
    DialogAnswers answers{[&](Gtk::Dialog& dialog) {
                              gaze_dialog = &dialog;
                              for (int i = 0; i < 3; ++i)
                                  click(dialog, "Edit calibration");
                              clock.advance(1s);
                              click(dialog, "Calibrate");
                          },
                          type("wrong"), press("Cancel"), type("key"),
                          [&](Gtk::Dialog& look) {
                              shown.push_back(look.get_title());
                              click(look, "Cancel");
                          }};
    koralu.actions[Action::GAZE].trigger();
    // A single title means that neither the wrong password nor Cancel led on to the look dialog.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(calibration_appears());
}

} // namespace
} // namespace koralu::test
