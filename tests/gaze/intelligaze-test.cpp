/*
 * Drives an IntelliGazeManager in two ways: against a client scripted in C++, and through the real
 * library client on top of a driver made of lambdas. The Rig starts the manager and turns the main
 * loop until the tracker leaves UNKNOWN, so its tests go on from a settled state. Listener
 * callbacks mostly run on short-lived threads, and the tests look at the tracker after the main
 * loop has run. The lambdas of the last test cannot capture, so what they are given is kept in the
 * global library.
 */
#include "gaze/intelligaze/library-client.h"
#include "gaze/intelligaze/manager.h"

#include "base/text.h"
#include "gaze/calibration-run.h"
#include "simulated-driver.h"
#include "support/main-loop.h"
#include "support/manual-clock.h"
#include "support/run-tests.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace koralu::test {
namespace {

struct SimulatedClient : IntelliGazeClient {
    bool server_running() override { return running; }
    bool connect(const std::string& id, const std::string&, int, int) override {
        // The count goes up before it is compared, so failures = 7 makes the eighth call the first
        // to succeed, and failures = 30 still refuses the thirtieth. A call with another id is
        // counted as well, but fails.
        return ++tries > failures && id == "our id";
    }
    void start_data(Listener given) override { listener = std::move(given); }
    // Emptying the listener lets a test see that the manager has disconnected.
    void disconnect() override { listener = {}; }
    // The temporary thread is joined at the end of the statement, so calibration_done has run to
    // its end, off the caller's thread, before this returns.
    void start_calibration(int, unsigned, unsigned) override { std::jthread{listener.calibration_done}; }
    void show_status_window(Rect place) override { window = place; }
    void hide_status_window() override { window.reset(); }

    bool running = true;
    int failures = 0;
    std::atomic<int> tries = 0;
    Listener listener;
    std::optional<Rect> window;
};

struct Rig {
    GazeTrackerState start() {
        manager.start();
        EXPECT_TRUE(run_until([this] {
            // Each look at the state moves the clock on by a second, so whatever the manager times
            // by this clock passes without real waiting.
            clock.advance(1s);
            return tracker.state != GazeTrackerState::UNKNOWN;
        }));
        return tracker.state;
    }

    ManualClock clock;
    // The manager below takes ownership through its unique_ptr. This pointer is good for as long
    // as the manager lives, and is kept so that tests can script and inspect the client.
    SimulatedClient* client = new SimulatedClient;
    // Declared after the clock that it is given, so it is destroyed before it.
    IntelliGazeManager manager{std::unique_ptr<SimulatedClient>(client), "our id", scratch("path.txt"), clock};
    GazeTracker& tracker = manager.tracker();
};

TEST(IntelliGaze, TriesThirtyTimesAndThenShowsTheWindowThatWasAskedFor) {
    // Seven failures need eight tries. With thirty failures the count stops at thirty and no
    // connection is made.
    for (const auto& [failures, tries] : {std::pair{7, 8}, {30, 30}}) {
        Rig rig;
        rig.client->failures = failures;
        EXPECT_TRUE(rig.manager.show_state_window({10, 20, 300, 200}));
        const bool connected = rig.start() == GazeTrackerState::CONNECTED;
        EXPECT_EQ(connected, failures < 30);
        EXPECT_EQ(rig.client->tries, tries);
        // The place asked for is 200 high and the client is given one of 100. Without a connection
        // the optional is empty, so the comparison gives false, which is what connected holds
        // then.
        EXPECT_EQ(rig.client->window == (Rect{10, 20, 300, 100}), connected);
        rig.manager.stop();
        EXPECT_FALSE(rig.client->window || rig.client->listener.fixation);
    }
}

TEST(IntelliGaze, StartsTheServerOnlyFromAnAbsolutePathThatOthersCannotChange) {
    // The server here is a script that writes its first argument into a file next to itself, which
    // the last check of the test reads.
    ASSERT_TRUE(util_set_file_contents(scratch("IntelliGaze.exe"), "#!/bin/sh\necho $1 > \"$0.started\"\n"));
    chmod(scratch("IntelliGaze.exe").c_str(), 0700);
    // Mode 0646 lets others write the path file and 0664 lets its group do so. The third case has
    // a good mode but a relative folder. The last is absolute and writable by its owner alone.
    const struct {
        Path folder;
        mode_t mode;
        bool starts;
    } cases[] = {
        {scratch(), 0646, false},
        {scratch(), 0664, false},
        {std::filesystem::relative(scratch()), 0644, false},
        {scratch(), 0644, true},
    };
    for (const auto& each : cases) {
        // The line end belongs to the test: the folder has to be found although \r\n follows it.
        ASSERT_TRUE(util_set_file_contents(scratch("path.txt"), each.folder.native() + "\r\n"));
        chmod(scratch("path.txt").c_str(), each.mode);
        Rig rig;
        rig.client->running = false;
        EXPECT_EQ(rig.start() == GazeTrackerState::CONNECTED, each.starts) << &each - cases;
    }
    // The script runs as a process of its own, so its file may appear later. Comparing the whole
    // line keeps a file that is still empty from passing.
    EXPECT_TRUE(run_until([] { return read_file(scratch("IntelliGaze.exe.started")) == "background\n"; }));
}

TEST(IntelliGaze, GazesAtTheLastFixationWhileAnEyeIsSeen) {
    Rig rig;
    rig.manager.set_screen({0, {1000, 500}, {}});
    rig.start();
    const auto& listener = rig.client->listener;
    // The first eye is blank, so the distance of 0.25 must come from the second.
    std::jthread{listener.eye_status, IntelliGazeClient::Eye{}, IntelliGazeClient::Eye{0.4, 0.5, 0.25}};
    run_pending();
    EXPECT_EQ(rig.tracker.frame.distance, 0.25);
    EXPECT_FALSE(rig.tracker.gaze_point());

    // On the screen of 1000 by 500 set above, 250 / 1000 and 250 / 500 give the point (0.25, 0.5).
    std::jthread{listener.fixation, Point{250, 250}};
    // On turn n the tracker has had n blank reports since the fixation, as the report sent at the
    // end of a turn is handled at the start of the next. The point outlasts nine of them and is
    // gone with the tenth.
    for (int blind = 0; blind <= 10; ++blind) {
        run_pending();
        EXPECT_EQ(rig.tracker.gaze_point() == (Point{0.25, 0.5}), blind < 10) << blind;
        listener.eye_status({}, {});
    }
}

TEST(IntelliGaze, TheServersCalibrationEndsTheRun) {
    Rig rig;
    rig.start();
    Property<bool> paused;
    CalibrationRun run(rig.manager, paused, rig.clock);
    // The client reports calibration_done from within start_calibration, so nobody has to look at
    // points. Three seconds of the manual clock, with the main loop run in between, are enough for
    // paused to be false.
    run.run({}, false);
    rig.clock.advance(1s);
    run_pending();
    rig.clock.advance(2s);
    EXPECT_FALSE(paused);
}

// What the library was asked, and the callbacks that it was given.
struct Library {
    std::vector<std::string> calls;
    std::string connected_as;
    IntelliGazeLibrary::EyeStatusCallback eye_status = nullptr;
    IntelliGazeLibrary::FixationCallback fixation = nullptr;
    void* data = nullptr;
} library;

TEST(IntelliGazeLibrary, IsAClientThatFallsQuietWhenDisconnected) {
    EXPECT_FALSE(make_intelligaze_client(simulated_driver({})));
    EXPECT_FALSE(make_intelligaze_client(scratch("missing.so")));

    // Started from the path file, as no server runs.
    ASSERT_TRUE(util_set_file_contents(scratch("IntelliGaze.exe"), "#!/bin/sh\n"));
    chmod(scratch("IntelliGaze.exe").c_str(), 0700);
    ASSERT_TRUE(util_set_file_contents(scratch("path.txt"), scratch().native()));
    chmod(scratch("path.txt").c_str(), 0600);
    // A zero from connect counts as success, since ready() comes true below. A name that is not in
    // this map is looked up as null.
    auto client = make_intelligaze_client(simulated_driver({
        {"connect",
         [](const char* id, const char* host, int port, const char* second_host, int second_port) {
             library.connected_as = string_printf("%s %s:%d %s:%d", id, host, port, second_host, second_port);
             return 0;
         }},
        {"setEyeStatusCallback",
         [](IntelliGazeLibrary::EyeStatusCallback callback, void* data) {
             library.eye_status = callback;
             library.data = data;
         }},
        {"setFixationCallback",
         [](IntelliGazeLibrary::FixationCallback callback, void*) { library.fixation = callback; }},
        {"setDataMode", [](int mode) { library.calls.push_back(string_printf("mode %d", mode)); }},
        {"endSession", [] { library.calls.push_back("end"); }},
        {"disconnect", [] { library.calls.push_back("disconnect"); }},
    }));
    ASSERT_TRUE(client);
    IntelliGazeManager manager(std::move(client), "API-id", scratch("path.txt"));
    manager.start();
    ASSERT_TRUE(run_until([&] { return manager.ready(); }));
    EXPECT_EQ(library.connected_as, "API-id 127.0.0.1:27412 127.0.0.1:27413");
    manager.set_screen({0, {1000, 500}, {}});

    // Two groups of three. The third number of the first group, 0.1, becomes the distance. The
    // second group begins with -1 and its 0.3 is left out, as an average of both would give 0.2.
    const double status[6] = {0.25, 0.5, 0.1, -1, 0, 0.3};
    std::jthread([&] {
        library.eye_status(status, library.data);
        library.fixation(500, 100, library.data);
    }).join();
    EXPECT_TRUE(run_until([&] { return manager.tracker().gaze_point() == Point{0.5, 0.2}; }));
    EXPECT_EQ(manager.tracker().frame.distance, 0.1);

    int frames = 0;
    // Connected after the point above has arrived, so that just the frames after this are counted.
    manager.tracker().frame_available.connect([&] { ++frames; });
    manager.stop();
    // Calls with the same data pointer after stop(), as a library may do with a callback it still
    // holds. This must neither crash nor publish a frame.
    library.fixation(0, 0, library.data);
    run_pending();
    EXPECT_EQ(frames, 0);
    // The comparison covers the order too: the mode goes back to 0 before the session ends, and
    // the session ends before the disconnect.
    EXPECT_EQ(library.calls, (std::vector<std::string>{"mode 2", "mode 0", "end", "disconnect"}));
}

} // namespace
} // namespace koralu::test
