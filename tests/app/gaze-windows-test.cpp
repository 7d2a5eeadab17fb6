#include "app/koralu.h"
#include "player/gaze-control.h"
#include "support/program.h"
#include "support/test-player.h"

namespace koralu::test {
namespace {

using Tracker = PreferencesEyeTracker;

struct GazeWindowsTest : testing::Test, TestPlayer {
    GazeWindowsTest() {
        player.preferences.access_gaze_enabled = true;
        present(player.window);
    }

    FakeGazeManager& use(Tracker tracker) {
        player.preferences.gaze_tracker = tracker;
        player.gaze.update();
        return static_cast<FakeGazeManager&>(*player.gaze.manager()());
    }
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
    for (const auto& [name, end] : endings) {
        FakeGazeManager& manager = use(Tracker::EYE_TECH);
        player.gaze.calibrate(true);
        ASSERT_TRUE(calibration_appears()) << name;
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
    const Rect whole{0, 0, screen_size().width, screen_size().height};
    const Point close_box{whole.width - 30.0, 30};
    clock.advance(2s);
    EXPECT_TRUE(wait_for_color(whole, 0xFFEB3B));
    screenshot(calibration, "gaze-sampling");
    mouse_click(calibration, close_box);

    clock.advance(10min);
    for (const unsigned result : {0x00FF00, 0xFFFF00, 0xFF0000})
        EXPECT_TRUE(wait_for_color(whole, result));
    screenshot(calibration, "gaze-results");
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
    EXPECT_TRUE(run_until([&] { return replaced; }));
    EXPECT_TRUE(gaze_selects_again());
}

} // namespace
} // namespace koralu::test
