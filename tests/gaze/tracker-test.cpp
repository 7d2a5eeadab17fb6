/*
 * Tests what the tracker families share: when a frame yields a gaze point, how frames from another
 * thread reach the main loop, and how a manager behaves where its software is not installed. The
 * managers come from make_gaze_manager() and are expected to fail to find their library, so the
 * tests watch the text they show and the threads they leave. The last test calls a real system
 * library through a Driver.
 */
#include "gaze/make-manager.h"

#include "base/paths.h"
#include "gaze/driver.h"
#include "support/main-loop.h"

#include <gtest/gtest.h>

namespace koralu::test {
namespace {

TEST(GazeTracker, HasAGazePointOnlyWhenItCanTell) {
    // The flag in avg tells shares of the screen from pixels: 250 of 1000 and 250 of 500 give
    // (0.25, 0.5). Pixels on a screen of size zero give no point, and neither do an absent user, a
    // negative place or a NaN.
    const struct {
        GazePointNorm avg;
        bool present;
        Size screen;
        std::optional<Point> expected;
    } cases[] = {
        {{0.25, 0.5, true}, true, {}, Point{0.25, 0.5}}, {{250, 250, false}, true, {1000, 500}, Point{0.25, 0.5}},
        {{250, 250, false}, true, {0, 0}, {}},           {{0.25, 0.5, true}, false, {1000, 500}, {}},
        {{-1, -1, true}, true, {1000, 500}, {}},         {{NAN, 0.5, true}, true, {1000, 500}, {}},
    };
    for (const auto& each : cases) {
        GazeTracker tracker;
        // Connected in all the cases, so a result without a point is due to the frame or the
        // screen.
        tracker.state = GazeTrackerState::CONNECTED;
        tracker.frame.avg = each.avg;
        tracker.frame.tracking_presence = each.present;
        tracker.screen_size = each.screen;
        EXPECT_EQ(tracker.gaze_point(), each.expected) << &each - cases;
    }
}

TEST(GazeTracker, ABusyMainLoopGetsOnlyTheLatestFrame) {
    GazeTracker tracker;
    std::vector<int> times;
    tracker.frame_available.connect([&] { times.push_back(tracker.frame.time); });
    std::jthread([&] {
        // The time is raised before the check, so 1 to 1000 are published and 1001 ends the loop.
        // The thread is joined before the main loop runs, which leaves it a thousand frames at
        // once and one signal for the last.
        for (GazeFrame frame; ++frame.time <= 1000;)
            tracker.publish(frame);
    }).join();
    run_pending();
    EXPECT_EQ(times, std::vector{1000});
}

TEST(GazeManager, MissingSoftwareIsAStateToShowInPlainWords) {
    const std::string bin = util_bin_filename("QuickLink2.dll").parent_path();
    const std::pair<GazeModel, std::string> cases[] = {
        {GazeModel::EYE_TECH, "The EyeTech library QuickLink2.dll is not in " + bin + "."},
        {GazeModel::INTELLIGAZE, "The IntelliGaze software is not available on this computer."},
        {GazeModel::IRISBOND, "The Irisbond library IrisbondAPI.dll is not in " + bin + "."},
        {GazeModel::IRISBOND_HIRU, "The Irisbond library IrisbondHiruAPI.dll is not in " + bin + "."},
    };
    for (const auto& [model, text] : cases) {
        const auto manager = make_gaze_manager({model, {}, {}});
        manager->start();
        // The state may change only after start() has returned, hence the wait. On failure the
        // text last shown is printed.
        EXPECT_TRUE(run_until([&] { return manager->state_string() == text; })) << manager->state_string();
        // The player shows its own window, which says so.
        EXPECT_FALSE(manager->show_state_window({0, 0, 300, 200})) << text;
        manager->set_stream_image(true);
        manager->stop();
        EXPECT_EQ(manager->state_string(), "Gaze control is stopped.");
    }
}

TEST(GazeManager, FiftyManagersOfEachFamilyLeaveNoThreadBehind) {
    // On Linux this folder has one entry for each thread of the process. It is counted first, so
    // threads that were already running do not matter.
    const std::size_t threads = list_folder("/proc/self/task").size();
    for (const GazeModel model : {GazeModel::EYE_TECH, GazeModel::INTELLIGAZE, GazeModel::IRISBOND}) {
        for (int i = 0; i < 50; ++i) {
            const auto manager = make_gaze_manager({model, {}, {}});
            manager->start();
            manager->devices_changed();
            // Odd ones are stopped by hand and even ones go straight to their destructor, so both
            // ways have to end the threads.
            if (i % 2)
                manager->stop();
        }
        // Work that the managers left on the main loop is done before the threads are counted.
        run_pending();
        EXPECT_EQ(list_folder("/proc/self/task").size(), threads) << int(model);
    }
}

TEST(Driver, CallsALibrarysFunctionsByName) {
    const Driver driver = load_driver("libm.so.6", "C maths");
    EXPECT_EQ(DriverFunction<double(double)>(driver, "sqrt")(9), 3);
    // A function that the library lacks can still be called: with an int result it returns -1
    // instead of jumping to a null address.
    EXPECT_EQ(DriverFunction<int()>(driver, "missing")(), -1);
}

} // namespace
} // namespace koralu::test
