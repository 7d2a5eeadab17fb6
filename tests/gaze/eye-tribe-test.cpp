/*
 * Tests EyeTribeManager against a scripted server that runs as a process of its own and is reached
 * over a local port. A test tells the server what to send, refuse or stop doing, then runs the
 * main loop until the manager shows the effect. Heartbeats, timeouts and pauses between tries
 * follow the manual clock, but the server's answers take real time, so a test waits for them
 * before it moves the clock on. Calibration has a second clock for the same reason.
 */
#include "gaze/eye-tribe/manager.h"

#include "gaze/calibration-run.h"
#include "support/main-loop.h"
#include "support/manual-clock.h"
#include "support/run-tests.h"
#include "support/scripted-eye-tribe.h"

#include <gmock/gmock.h>
#include <netinet/in.h>

namespace koralu::test {
namespace {

using testing::HasSubstr;

// Binding to port 0 makes the system choose a free port, and getsockname() tells which one. The
// probe is only there to learn the number, which the server then listens on.
int free_port() {
    const Descriptor probe(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(probe.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(probe.get(), reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

class EyeTribe : public testing::Test {
protected:
    // The clock moves only between tries to connect, so that a slow machine misses no heartbeat.
    bool becomes_ready() {
        return run_until([this] {
            if (manager.state == GazeManagerState::CONNECTING)
                clock.advance(1ms);
            return manager.ready();
        });
    }
    // An empty point waits until there is no gaze.
    bool sees(std::optional<Point> point) {
        return run_until([&] { return manager.tracker().gaze_point() == point; });
    }
    void start() {
        manager.start();
        manager.set_screen({0, {1000, 500}, {527, 300}});
        ASSERT_TRUE(becomes_ready());
    }

    // The manager ends every other server of this file, so the file is this process's alone.
    ScriptedEyeTribe server{scratch(string_printf("tribe-%d", getpid())), scratch("script"), free_port()};
    ManualClock clock;
    // Declared after the server and the clock, from which it is built, and so destroyed before
    // them.
    EyeTribeManager manager{server.program, scratch("record"), server.port, clock};
};

TEST_F(EyeTribe, FollowsTheGazeThroughGarbage) {
    start();
    // The width of 527 is sent as 0.527, in the 17 digits that give a double back exactly.
    EXPECT_THAT(server.requests(), HasSubstr(R"("screenresh":500,"screenpsyw":0.52700000000000002,)"));
    const std::string tracker = R"({"category":"tracker","statuscode":200,"values":)";
    // From broken text to valid JSON with the wrong types in the known fields. The 200,000 open
    // brackets would exhaust the stack of a parser that recursed without a limit.
    for (const std::string& line : std::vector<std::string>{
             "", "\xff\xfe", "null", "[1]", "{", R"({"category":7,"statuscode":"200"})", std::string(200'000, '['),
             R"({"statuscode":500})", tracker + "[]}", tracker + R"({"trackerstate":5,"screenresw":"wide"}})",
             tracker +
                 R"({"frame":{"state":null,"avg":{"x":1e300,"y":[]},"lefteye":3},"calibresult":{"calibpoints":1}}})"})
        server.send(line);
    ASSERT_TRUE(run_until([&] { return !server.busy(); }));

    // Gaze that still arrives shows that the connection outlived the garbage: 250 of 1000 and 100
    // of 500 give 0.25 and 0.2.
    server.look_at({250, 100});
    EXPECT_TRUE(sees(Point{0.25, 0.2}));
    EXPECT_TRUE(manager.tracker().frame.sees_an_eye());
    server.look_away();
    EXPECT_TRUE(sees({}));

    server.send(tracker + R"({"trackerstate":3}})");
    EXPECT_TRUE(run_until([&] { return manager.state_string() == "Eye tracker is not connected to a USB v3 port."; }));
    // The manager has to become ready again after this, although the test itself sends no better
    // trackerstate.
    server.send(R"({"statuscode":802})");
    EXPECT_TRUE(becomes_ready());
}

TEST_F(EyeTribe, CalibratesInSpiteOfRefusals) {
    start();
    server.refuse("start", 403);
    server.refuse("abort", 403);
    server.refuse("pointstart", 500);
    ASSERT_TRUE(run_until([&] { return !server.busy(); }));

    // Apart from the manager's clock, which stands still here, so that the time the calibration
    // takes cannot make a heartbeat overdue.
    ManualClock run_clock;
    Property<bool> paused;
    CalibrationRun run(manager, paused, run_clock);
    run.run({12, 10ms, 10ms}, true);
    run_clock.advance(1s);
    // Small steps inside the wait give the server's answers a chance to arrive between them; one
    // long advance would leave them no time.
    ASSERT_TRUE(run_until([&] {
        run_clock.advance(1ms);
        return run.phase() == CalibrationRun::Phase::RESULTS;
    }));
    EXPECT_TRUE(manager.tracker().calib_result.result);
    const auto last = run.targets().at(11).result;
    ASSERT_TRUE(last);
    EXPECT_EQ(last->state, GazeCalibPointState::VALID);
    EXPECT_EQ(last->mecp, (GazePointNorm{630, 450, false}));
}

TEST_F(EyeTribe, StartsANewServerASecondAfterOneHangsUp) {
    // Asked for only once, before the first server starts, yet the last check expects the same
    // point from the second one.
    server.look_at({500, 250});
    start();
    server.hang_up();
    ASSERT_TRUE(run_until([&] { return manager.state == GazeManagerState::CONNECTION_ERROR; }));
    run_pending(); // A loop that spun on the closed socket would never return from here.
    EXPECT_FALSE(manager.tracker().gaze_point());
    clock.advance(1s);
    ASSERT_TRUE(becomes_ready());
    EXPECT_TRUE(sees(Point{0.5, 0.5}));
}

TEST_F(EyeTribe, EndsAServerThatFallsSilentAndStartsANewOne) {
    server.look_at({500, 250});
    start();
    server.fall_silent();
    // The server must have taken in the order before time moves, or it might still answer a
    // heartbeat.
    ASSERT_TRUE(run_until([&] { return !server.busy(); }));
    // Six seconds of silence are borne and the seventh ends it, so both sides of the limit are
    // checked.
    clock.advance(6s);
    EXPECT_TRUE(manager.ready());
    clock.advance(1s);
    EXPECT_EQ(manager.state, GazeManagerState::CONNECTION_ERROR);
    EXPECT_EQ(manager.state_string(), "The eye tracker's server does not answer. Trying again in 1 second.");
    clock.advance(1s);
    ASSERT_TRUE(becomes_ready());
    EXPECT_TRUE(sees(Point{0.5, 0.5}));
}

// One that dies a second after its first answer is not started again every few seconds for ever.
TEST_F(EyeTribe, OnlyAServerThatHasAnsweredSteadilyBringsThePauseBackToASecond) {
    // Counts the heartbeats among the requests so far. Only the growth of the number matters, as
    // the record also holds earlier ones.
    const auto heartbeats = [&] {
        const std::vector<std::string> lines = string_split(server.requests(), '\n');
        return std::ranges::count(lines, R"({"category":"heartbeat"})");
    };
    // Lets the server answer `answers` heartbeats, a second apart, then hangs it up and returns
    // the manager's message. The count is taken before the clock moves, so that a quick heartbeat
    // is not missed.
    const auto fails_after = [&](int answers) {
        for (int i = 0; i < answers; ++i) {
            const auto before = heartbeats();
            clock.advance(1s);
            EXPECT_TRUE(run_until([&] { return heartbeats() > before; }));
            // A frame that the server sends after its answer shows that the answer has arrived.
            const Point seen = i % 2 ? Point{250, 100} : Point{500, 250};
            // The two points take turns, so that the frame of the pass before cannot be taken for
            // this one.
            server.look_at(seen);
            EXPECT_TRUE(sees(Point{seen.x / 1000, seen.y / 500}));
        }
        server.hang_up();
        EXPECT_TRUE(run_until([&] { return manager.state == GazeManagerState::CONNECTION_ERROR; }));
        return manager.state_string();
    };
    start();
    // Pairs of answers and the pause expected after them. The pause doubles from 1 to 2 to 4 even
    // though the third server gave 30 answers; after 60 it is back at 1.
    for (const auto& [answers, pause] : {std::pair{0, 1}, {1, 2}, {30, 4}, {60, 1}}) {
        EXPECT_EQ(fails_after(answers),
                  string_printf("The eye tracker's server does not answer. Trying again in %d second%s.", pause,
                                pause == 1 ? "" : "s"))
            << answers;
        clock.advance(std::chrono::seconds(pause));
        ASSERT_TRUE(becomes_ready()) << answers;
    }
}

// Until the server is there and listens, however long that takes, with ever longer pauses between the tries.
TEST_F(EyeTribe, WaitsLongerAfterEachFailureUntilTheServerIsThere) {
    const Path late = scratch(string_printf("late-tribe-%d", getpid()));
    EyeTribeManager patient(late, scratch("record"), server.port, clock);
    patient.start();
    // Doubles up to a limit of 30, where 32 would have been next, and stays there.
    for (const int seconds : {1, 2, 4, 8, 16, 30, 30}) {
        ASSERT_EQ(patient.state, GazeManagerState::SERVER_SPAWN_ERROR) << seconds;
        EXPECT_EQ(patient.state_string(), string_printf("The eye tracker's server could not be started. "
                                                        "Trying again in %d second%s.",
                                                        seconds, seconds == 1 ? "" : "s"));
        // One millisecond short of the next try, the text must still say 1 second, so the time
        // left is rounded up. The last millisecond sets off the try, which fails at once as there
        // is no such program.
        clock.advance(std::chrono::seconds(seconds) - 1ms);
        EXPECT_EQ(patient.state, GazeManagerState::SERVER_SPAWN_ERROR) << seconds;
        EXPECT_THAT(patient.state_string(), testing::EndsWith(" again in 1 second.")) << seconds;
        clock.advance(1ms);
    }

    // Put there during a pause, so only the try at the end of those 30s can find it.
    std::filesystem::copy_file(server.program, late);
    clock.advance(30s);
    EXPECT_TRUE(run_until([&] {
        clock.advance(1ms);
        return patient.ready();
    }));
}

TEST_F(EyeTribe, ReportsAServerThatIsMissingOrNeverListensAndTriesAgain) {
    // A program that does not exist fails to start; one that does exist but cannot be reached at
    // port 1 fails to answer. The two have to be told apart in state and text.
    const struct {
        Path program;
        GazeManagerState failure;
        const char* text;
    } cases[] = {
        {scratch("missing-tribe"), GazeManagerState::SERVER_SPAWN_ERROR,
         "The eye tracker's server could not be started. Trying again in 1 second."},
        {server.program, GazeManagerState::CONNECTION_ERROR,
         "The eye tracker's server does not answer. Trying again in 1 second."},
    };
    for (const auto& each : cases) {
        EyeTribeManager lonely(each.program, scratch("record"), 1, clock);
        lonely.start();
        EXPECT_TRUE(run_until([&] {
            clock.advance(100ms);
            return lonely.state == each.failure;
        }));
        EXPECT_EQ(lonely.state_string(), each.text);
        // Once the second is over, another try must have changed the text, be it to a connection
        // under way or to a longer pause.
        clock.advance(1s);
        EXPECT_NE(lonely.state_string(), each.text);
    }
}

TEST_F(EyeTribe, FiftyRestartsLeaveNothingOpen) {
    start();
    const std::size_t open_files = list_folder("/proc/self/fd").size();
    for (int i = 0; i < 50; ++i) {
        manager.stop();
        // A failed ASSERT inside start() only leaves start(), so the macro is needed to end the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(start());
    }
    // Waits, since closing may take a turn of the main loop. Listing the folder opens a descriptor
    // itself, but does so in both counts.
    EXPECT_TRUE(run_until([&] { return list_folder("/proc/self/fd").size() <= open_files; }));
}

// Feeds the tracker directly, with no server or manager. Twenty results go in and sixteen stay.
// The frame counts as presence, but a gaze in pixels cannot become a fraction of a screen whose
// size is not set.
TEST(EyeTribeTracker, KeepsSixteenResultsAtMostAndNeedsAScreenSize) {
    EyeTribeTracker tracker;
    tracker.parse(Json::parse(R"({"trackerstate":0,"frame":{"state":7,"avg":{"x":100,"y":50}},"calibresult":)"
                              R"({"calibpoints":[)" +
                              string_join(std::vector<std::string>(20, R"({"state":1})"), ",") + "]}}"));
    run_pending();
    EXPECT_TRUE(tracker.frame.tracking_presence);
    EXPECT_FALSE(tracker.gaze_point());
    ASSERT_EQ(tracker.calib_result.calibpoints.size(), 16u);
    EXPECT_EQ(tracker.calib_result.calibpoints.back().state, GazeCalibPointState::RESAMPLE);
}

} // namespace
} // namespace koralu::test
