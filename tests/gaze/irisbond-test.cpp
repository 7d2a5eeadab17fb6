/*
 * Checks IrisbondManager against a driver of lambdas whose state, and the callbacks that the
 * manager registers, are kept in the global sdk. start_manager() builds and starts a manager, and
 * the tests then play the camera by calling those callbacks. A calibration is an atomic flag:
 * startCalibration sets it, and waitForCalibrationToEnd blocks on it until close_screens() clears
 * it.
 */
#include "gaze/irisbond/manager.h"

#include "simulated-driver.h"
#include "support/main-loop.h"

#include <gtest/gtest.h>

namespace koralu::test {
namespace {

struct Sdk {
    void look(bool left, bool right) const {
        // The flags are the part that varies. 200 / 800 and 150 / 300 agree with the point (0.25,
        // 0.5) that the test expects.
        data(0, 200, 150, 0, 0, 800, 300, left, right, 640, 0, 0.25, 0.5, 0.125, 0.75, 0.5, 0.125, 0);
    }
    void close_screens() {
        // The flag must change before the notification: a waiter that wakes and still finds true
        // goes back to sleep. The driver's stop comes through here too, so stopping releases a
        // thread that waits for the screens.
        calibrating = false;
        calibrating.notify_all();
    }

    int start_result = 0;
    std::atomic<bool> calibrating = false;
    IrisbondSdk::DataCallback data = nullptr;
    IrisbondSdk::ResultsCallback results = nullptr;
    IrisbondSdk::PlainCallback cancelled = nullptr;
    IrisbondSdk::PlainCallback button = nullptr;
} sdk;

std::unique_ptr<IrisbondManager> start_manager(int start_result = 0) {
    // Set before start(), as the driver's start function returns it.
    sdk.start_result = start_result;
    auto manager = std::make_unique<IrisbondManager>(
        GazeModel::IRISBOND,
        simulated_driver({
            {"start", [] { return sdk.start_result; }},
            {"stop", [] { sdk.close_screens(); }},
            {"setDataCallback", [](IrisbondSdk::DataCallback callback) { sdk.data = callback; }},
            {"setCalibrationResultsCallback", [](IrisbondSdk::ResultsCallback callback) { sdk.results = callback; }},
            {"setCalibrationCancelledCallback", [](IrisbondSdk::PlainCallback callback) { sdk.cancelled = callback; }},
            {"setButtonPressedCallback", [](IrisbondSdk::PlainCallback callback) { sdk.button = callback; }},
            {"startCalibration", [](int) { sdk.calibrating = true; }},
            {"waitForCalibrationToEnd", [](bool) { sdk.calibrating.wait(true); }},
        }));
    manager->start();
    return manager;
}

TEST(Irisbond, SaysWhyItDidNotStart) {
    const std::pair<int, const char*> cases[] = {
        {1, "Eye tracker is not connected."}, {2, "The tracker is in use"}, {3, "Camera error"}, {4, "Device error"}};
    // The text is read straight after start(), without a turn of the main loop.
    for (const auto& [result, text] : cases)
        EXPECT_EQ(start_manager(result)->state_string(), text);
}

TEST(Irisbond, OneEyeGivesAGazePointAndNoEyeGivesNone) {
    const auto manager = start_manager();
    const GazeTracker& tracker = manager->tracker();
    sdk.look(true, false);
    run_pending();
    EXPECT_EQ(tracker.gaze_point(), (Point{0.25, 0.5}));
    EXPECT_EQ(tracker.frame.lefteye.psize, 120);
    // One eye is enough for a gaze point, but not for tracking_gaze.
    EXPECT_FALSE(tracker.frame.tracking_gaze);

    sdk.look(false, false);
    run_pending();
    EXPECT_FALSE(tracker.gaze_point());
    // With neither eye seen the point is gone, yet the frame still reports presence.
    EXPECT_TRUE(tracker.frame.tracking_presence);
}

TEST(Irisbond, ItsButtonAndEveryEndOfItsScreensAreHeard) {
    // The screens can end with results, with a cancellation, or by the blocking wait returning
    // with neither callback made. Each has to lead to calibration_end.
    const std::function<void()> ends[] = {[] { sdk.results(0, 0, 0, 0, 0, 0, true); }, [] { sdk.cancelled(); },
                                          [] { sdk.close_screens(); }};
    for (const auto& end : ends) {
        const auto manager = start_manager();
        bool ended = false;
        manager->calibration_requested.connect([&] { manager->start_calibration(false); });
        manager->calibration_end.connect([&] { ended = true; });
        // The button is pressed on another thread, which is joined here. Its request is then
        // handled on the main loop, where the handler above starts the calibration.
        std::jthread{sdk.button};
        run_pending();
        ASSERT_TRUE(sdk.calibrating && !ended);
        std::jthread{end};
        EXPECT_TRUE(run_until([&] { return ended; }));
    }
}

TEST(Irisbond, CallbacksThatOutliveAManagerDoNoHarm) {
    // This manager is destroyed at the end of the statement, while its callbacks stay behind in
    // sdk.
    start_manager();
    // The callbacks are captured by value, so the thread does not read the fields that later
    // managers overwrite. Those managers get their gaze point through these first callbacks, which
    // must therefore reach whichever manager is there, or none.
    const std::jthread camera([data = sdk.data, button = sdk.button](std::stop_token stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(1ms)) {
            data(0, 1, 1, 0, 0, 2, 2, true, true, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            button();
        }
    });
    for (int i = 0; i < 50; ++i) {
        const auto manager = start_manager();
        manager->start_calibration(false);
        ASSERT_TRUE(run_until([&] { return manager->tracker().gaze_point().has_value(); }));
    }
}

} // namespace
} // namespace koralu::test
