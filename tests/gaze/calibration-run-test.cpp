/*
 * Drives a CalibrationRun through its phases with a fake manager and a clock that moves only when
 * a test advances it, so hours pass at once and timings are checked to the millisecond. The tests
 * look at the phase, the targets, and the two properties that matter to the user: whether the run
 * is shown and whether gaze is paused. However a run ends, both must be false afterwards.
 */
#include "gaze/calibration-run.h"

#include "support/fake-gaze-manager.h"
#include "support/manual-clock.h"

#include <gtest/gtest.h>

namespace koralu::test {
namespace {

using Phase = CalibrationRun::Phase;

// The run comes last because it is built from the other members, and so it is also destroyed
// first. The manager sits behind a pointer so that a test can destroy it while the run still
// exists.
struct Rig {
    explicit Rig(GazeModel model) : manager(std::make_unique<FakeGazeManager>(model)) { manager->start(); }

    ManualClock clock;
    Property<bool> paused;
    std::unique_ptr<FakeGazeManager> manager;
    CalibrationRun run{*manager, paused, clock};
};

TEST(CalibrationRun, SamplesEachTargetAfterItHasMovedAndRested) {
    Rig rig(GazeModel::EYE_TRIBE);
    // Two results for nine targets, so that the third target is seen to have none.
    rig.manager->tracker().calib_result.calibpoints.resize(2);
    rig.run.run({.n_points = 5, .trans_time = 1s, .sample_time = 2s}, true); // The family lacks 5.
    EXPECT_TRUE(rig.run.shown);

    // Each row advances the clock by `later` and then checks. The target goes from 0.5 to 0.1 in
    // the first half of the 1s transition, so it is at 0.3 after 250ms, and rests for the other
    // half. The last 23s are the eight remaining samples of 2s and the seven transitions between
    // them.
    const struct {
        Duration later;
        Phase phase;
        double x;
    } steps[] = {
        {999ms, Phase::LEAD_IN, 0.5},    {1ms, Phase::SAMPLING, 0.5},     {2s, Phase::TRANSITION, 0.5},
        {250ms, Phase::TRANSITION, 0.3}, {250ms, Phase::TRANSITION, 0.1}, {490ms, Phase::TRANSITION, 0.1},
        {10ms, Phase::SAMPLING, 0.1},    {23s, Phase::RESULTS, 0.5},
    };
    for (const auto& step : steps) {
        rig.clock.advance(step.later);
        ASSERT_EQ(rig.run.phase(), step.phase) << &step - steps;
        EXPECT_NEAR(rig.run.targets().at(0).position.x, step.x, 1e-9) << &step - steps;
    }
    EXPECT_EQ(rig.manager->sampled.size(), 9u);
    const auto targets = rig.run.targets();
    ASSERT_EQ(targets.size(), 9u);
    EXPECT_TRUE(targets[1].result);
    EXPECT_FALSE(targets[2].result);

    // The results close by themselves after exactly 2s.
    rig.clock.advance(1999ms);
    EXPECT_TRUE(rig.paused);
    rig.clock.advance(1ms);
    EXPECT_FALSE(rig.paused);
    EXPECT_EQ(rig.manager->aborts, 0);
}

TEST(CalibrationRun, ResultsWaitForTheCarerWithoutAutoClose) {
    Rig rig(GazeModel::EYE_TECH);
    rig.run.run({}, false);
    rig.clock.advance(1h);
    EXPECT_EQ(rig.run.phase(), Phase::RESULTS);
    rig.run.end();
    EXPECT_FALSE(rig.run.shown || rig.paused);
    EXPECT_EQ(rig.manager->aborts, 0);
}

TEST(CalibrationRun, EveryEndInEveryFamilyGivesGazeBack) {
    // Four failures, of both kinds in turn, must leave the count of starts at four, with the run
    // given up and not started a fifth time.
    const auto fail_four_times = [](Rig& rig) {
        for (int i = 0; i < 2; ++i) {
            rig.manager->calibration_error.emit();
            rig.manager->calibration_already_in_progress.emit();
        }
        EXPECT_EQ(rig.manager->starts, 4);
    };
    const auto disconnect = [](Rig& rig) { rig.manager->tracker().state = GazeTrackerState::NOT_CONNECTED; };
    // `when` is how far into the run the cause strikes, and `within` how much later gaze must be
    // back; 0s means at once. A tracker missing from the outset has 1s, as the lead-in may pass
    // first.
    const struct {
        const char* name;
        Duration when;
        std::function<void(Rig&)> cause;
        Duration within;
    } ends[] = {
        {"done", 2s, [](Rig& rig) { rig.manager->calibration_end.emit(); }, 30s},
        {"cancelled in the lead-in", 0s, [](Rig& rig) { rig.run.end(); }, 0s},
        {"cancelled", 3500ms, [](Rig& rig) { rig.run.end(); }, 0s},
        {"errors", 2s, fail_four_times, 0s},
        {"never connected", 0s, disconnect, 1s},
        {"tracker lost", 2s, disconnect, 0s},
        {"tracker silent", 2s, [](Rig& rig) { rig.manager->silent = true; }, 3min},
        {"manager dropped in the lead-in", 0s, [](Rig& rig) { rig.manager.reset(); }, 0s},
        {"manager dropped", 2s, [](Rig& rig) { rig.manager.reset(); }, 0s},
    };
    for (const GazeModel model : {GazeModel::EYE_TECH, GazeModel::EYE_TRIBE, GazeModel::INTELLIGAZE,
                                  GazeModel::IRISBOND, GazeModel::IRISBOND_HIRU}) {
        for (const auto& end : ends) {
            SCOPED_TRACE(end.name + (" in family " + std::to_string(int(model))));
            Rig rig(model);
            rig.run.run({}, true);
            rig.clock.advance(end.when);
            // Without a pause to begin with, the checks after the cause would prove nothing.
            ASSERT_TRUE(rig.paused);
            ASSERT_EQ(rig.run.shown, !rig.manager->family.own_screens);

            end.cause(rig);
            rig.clock.advance(end.within);
            EXPECT_FALSE(rig.paused || rig.run.shown);

            // Neither a timer nor a late answer brings it back.
            if (rig.manager)
                rig.manager->calibration_error.emit();
            rig.clock.advance(5s);
            EXPECT_EQ(rig.run.phase(), Phase::IDLE);
        }
    }
}

} // namespace
} // namespace koralu::test
