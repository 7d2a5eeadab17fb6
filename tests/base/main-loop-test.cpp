/*
 * Checks what happens when timers and background jobs are restarted or destroyed while their own
 * work is still under way.
 */
#include "base/background-job.h"
#include "support/main-loop.h"
#include "support/manual-clock.h"

#include <gtest/gtest.h>

#include <semaphore>

namespace koralu::test {
namespace {

TEST(Timer, AnActionMayRestartOrDestroyItsOwnTimer) {
    ManualClock manual;
    // Runs once on simulated time and once on the real main loop.
    for (Clock* clock : {static_cast<Clock*>(&manual), &main_clock()}) {
        auto timer = std::make_unique<Timer>(*clock);
        std::string log;
        timer->once(1ms, [&] {
            log += timer->running() ? "running " : "ended ";
            // Replaces the action that is running. The captured text lives on the heap, so using
            // it after reset() is valid only if the timer keeps a running action alive.
            timer->every(1ms, [&, word = std::string("a text too long to be stored inline")] {
                timer.reset();
                log += word.front();
            });
        });
        manual.advance(10ms);
        ASSERT_TRUE(run_until([&] { return !timer; }));
        // Leaves time for a second tick, which would add another "a".
        run_for(10ms);
        EXPECT_EQ(log, "ended a");
    }
}

TEST(BackgroundJob, OnlyTheLatestResultArrivesAndOnlyWhileItsOwnerLives) {
    std::binary_semaphore slow(0);
    std::vector<int> results;
    const auto keep = [&](int result) { results.push_back(result); };
    {
        BackgroundJob job;
        // Blocks until the semaphore is released, so its 1 comes after the 2 of the later job and
        // must be dropped. The 3 is dropped because its owner is gone.
        job.start([&](std::stop_token) { return slow.acquire(), 1; }, keep);
        job.start([](std::stop_token) { return 2; }, keep);
        EXPECT_TRUE(run_until([&] { return !job.running(); }));
        slow.release();
        job.start([](std::stop_token) { return 3; }, keep);
    }
    run_pending();
    EXPECT_EQ(results, std::vector{2});
}

} // namespace
} // namespace koralu::test
