/*
 * Tests EyeTechManager and its calibration against a simulated driver, a table of functions that
 * stand in for the library's by name. They all work on one global device, whose fields the tests
 * change to unplug it, fail its reads or spoil a step of the calibration. Frames arrive in real
 * time, so the tests wait for them in the main loop, while the calibration follows the manual
 * clock.
 */
#include "gaze/eye-tech/manager.h"

#include "gaze/calibration-run.h"
#include "simulated-driver.h"
#include "support/main-loop.h"
#include "support/manual-clock.h"
#include "support/run-tests.h"

#include <gtest/gtest.h>

namespace koralu::test {
namespace {

// The step at which a calibration goes wrong; each value but NONE is looked up by one of the
// driver's functions.
enum class Fault { NONE, REFUSES_TARGETS, SEES_NOBODY, CANNOT_FINALIZE, SAVES_HALF };

struct Device {
    std::atomic<bool> plugged_in = true;
    std::atomic<bool> reads_fail = false;
    std::atomic<int> searches = 0;
    int starts = 0;
    std::string loaded;
    Fault fault = Fault::NONE;
};
// Global because the driver's functions capture nothing. It is an optional so that emplace() can
// build a new one in place for each test, as atomics cannot be assigned from another device.
std::optional<Device> device;

Driver library() {
    device.emplace();
    return simulated_driver({
        {"QLDevice_Enumerate",
         [](int* count, int* ids) {
             *count = device->plugged_in;
             ids[0] = 7;
             ++device->searches;
             return 0;
         }},
        {"QLDevice_Start", [](int) { return ++device->starts, 0; }},
        {"QLDevice_GetFrame",
         [](int, int, QuickLink::Frame* frame) {
             // Static, because the frame carries only a pointer to the pixels and outlives this
             // call.
             static const unsigned char pixels[] = {0, 0x40, 0x80, 0xFF};
             std::this_thread::sleep_for(1ms);
             *frame = {pixels, 2, 2, {true, 3, 0.5, 1}, {}, true, 25, 50, 50};
             // The frame is filled in even when the read fails, so a manager that ignored the
             // return value would go on showing gaze.
             return device->reads_fail ? 1 : 0;
         }},
        {"QLDevice_ApplyCalibration", [](int, int) { return 0; }},
        {"QLCalibration_Create", [](int, int* id) { return *id = 1, 0; }},
        {"QLCalibration_Initialize", [](int, int, int) { return 0; }},
        {"QLCalibration_GetTargets",
         [](int, int* count, QuickLink::Target* targets) {
             // Targets 10% of the width apart at half the height, with ids that differ from their
             // indexes.
             for (int i = 0; i < *count; ++i)
                 targets[i] = {100 + i, 10.0f * i, 50};
             return 0;
         }},
        {"QLCalibration_Calibrate", [](int, int, int, bool) { return +(device->fault == Fault::REFUSES_TARGETS); }},
        {"QLCalibration_GetStatus",
         [](int, int, int* status) { return *status = device->fault == Fault::SEES_NOBODY ? 4 : 0, 0; }},
        {"QLCalibration_GetScoring",
         [](int, int, int eye, QuickLink::Score* score) {
             return *score = {eye ? 3.0f : 1.0f, 0, 0}, 0;
         }},
        {"QLCalibration_Finalize", [](int) { return +(device->fault == Fault::CANNOT_FINALIZE); }},
        {"QLCalibration_Load", [](const char* path, int*) { return device->loaded = read_file(path).value_or(""), 0; }},
        {"QLCalibration_Save",
         [](const char* path, int) {
             // The file is written even for SAVES_HALF, and only then is failure reported. A save
             // straight over the old calibration would thus lose it. The plus turns the bool into
             // the int that the driver returns.
             return +(!util_set_file_contents(path, "new") || device->fault == Fault::SAVES_HALF);
         }},
    });
}

class EyeTech : public testing::Test {
protected:
    // The old calibration, the folder and the screen have to be in place before start(), which
    // loads the file. Waiting for gaze means that each test begins with the device started and
    // frames coming in.
    void SetUp() override {
        ASSERT_TRUE(util_set_file_contents(scratch("eyetech"), "old"));
        tracker.calib_folder = scratch();
        manager.set_screen({0, {1000, 500}, {}});
        manager.start();
        ASSERT_TRUE(sees_gaze());
    }
    bool sees_gaze() {
        return run_until([this] { return tracker.gaze_point() == Point{0.25, 0.5}; });
    }

    ManualClock clock;
    EyeTechManager manager{library(), clock};
    GazeTracker& tracker = manager.tracker();
};

TEST_F(EyeTech, GivesEyesAndVideoButNoGazeAfterAFailedRead) {
    EXPECT_EQ(device->loaded, "old");
    EXPECT_EQ(tracker.frame.distance, 0.5);
    // 0.5 of 2 pixels across is 0.25, which comes out mirrored as 0.75; 1 of 2 down is 0.5.
    EXPECT_EQ(tracker.frame.lefteye.pcenter, (GazePointNorm{0.75, 0.5, true}));
    EXPECT_EQ(tracker.frame.righteye.found, 0);
    EXPECT_FALSE(tracker.stream_image);

    manager.set_stream_image(true);
    ASSERT_TRUE(run_until([&] { return bool(tracker.stream_image); }));
    // The third grey pixel, 0x80, spread over three colours with full opacity.
    EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(tracker.stream_image->get_data())[2], 0xFF808080);

    device->reads_fail = true;
    EXPECT_TRUE(run_until([&] { return !tracker.gaze_point(); }));
}

TEST_F(EyeTech, OnlyItsOwnDeviceComingOrGoingChangesAnything) {
    // The second search starts only once the first has been acted on.
    manager.devices_changed();
    manager.devices_changed();
    // One search from start() and one for each of the two changes. The device was there
    // throughout, so it must not be started again.
    ASSERT_TRUE(run_until([] { return device->searches == 3; }));
    EXPECT_EQ(device->starts, 1);

    device->plugged_in = false;
    manager.devices_changed();
    ASSERT_TRUE(run_until([&] { return tracker.state == GazeTrackerState::NOT_CONNECTED; }));
    device->plugged_in = true;
    manager.devices_changed();
    EXPECT_TRUE(sees_gaze());
}

TEST_F(EyeTech, OnlyAGoodCalibrationReplacesTheFile) {
    Property<bool> paused;
    CalibrationRun run(manager, paused, clock);
    // NONE has to come last, since its "new" replaces the "old" that the failures are checked
    // against.
    for (const Fault fault :
         {Fault::REFUSES_TARGETS, Fault::SEES_NOBODY, Fault::CANNOT_FINALIZE, Fault::SAVES_HALF, Fault::NONE}) {
        device->fault = fault;
        run.run({.n_points = 12}, true);
        clock.advance(1min);
        EXPECT_FALSE(paused) << int(fault);
        EXPECT_EQ(read_file(scratch("eyetech")), fault == Fault::NONE ? "new" : "old") << int(fault);
        if (fault == Fault::SAVES_HALF) {
            EXPECT_EQ(take_warnings(), std::vector{"Could not save the calibration as " + scratch("eyetech").string()});
        }
    }
    ASSERT_EQ(tracker.calib_result.calibpoints.size(), 9u);
    // Target 1 is at 10% of 1000 and 50% of 500, which is (100, 250). The two eyes' scores of 1
    // and 3 average 2, and 2% of 1000 adds the other 20.
    EXPECT_EQ(tracker.calib_result.calibpoints[1].mecp, (GazePointNorm{120, 250, false}));
}

TEST_F(EyeTech, FiftyRestartsLeaveNoFrameBehind) {
    for (int i = 0; i < 50; ++i) {
        // Stopping right after this can catch a search still under way; run_pending() then
        // delivers whatever was queued, and none of it may bring back a frame.
        manager.devices_changed();
        manager.stop();
        run_pending();
        ASSERT_FALSE(tracker.frame.tracking_presence);
        manager.start();
        ASSERT_TRUE(sees_gaze());
    }
}

} // namespace
} // namespace koralu::test
