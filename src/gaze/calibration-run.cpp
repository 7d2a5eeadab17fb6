/*
 * Takes a calibration from phase to phase: after the lead-in, begin starts the manager, then each
 * target is aimed at, sampled and left for the next until the results. The manager's signals drive
 * the steps, together with one timer that serves for waits, animation and answer limits. Entering
 * a phase stops that timer, so a step enters its phase first, then sets the timer, then calls the
 * manager. A family with its own screens goes from OWN_SCREENS straight to the results.
 */
#include "gaze/calibration-run.h"

#include <cmath>

namespace koralu {
namespace {

constexpr Duration LEAD_IN_TIME = 1s;
constexpr Duration RESULTS_TIME = 2s;
constexpr Duration ANIMATION_STEP = 10ms;
constexpr Duration ANSWER_LIMIT = 10s;
// What a family's own screens may take beyond the time of their targets.
constexpr Duration OWN_SCREENS_ALLOWANCE = 2min;
constexpr int MAX_RESTARTS = 3;

// Positions are fractions of the screen, in the order they are shown. Any count other than 5, 12
// or 16 gets the nine-point layout, and the run goes by the number of points it holds.
std::vector<Point> target_layout(int count) {
    switch (count) {
    case 5: return {{.5, .5}, {.1, .1}, {.1, .9}, {.9, .1}, {.9, .9}};
    case 12:
        return {{.37, .5}, {.1, .1}, {.37, .9}, {.9, .5}, {.37, .1}, {.1, .5},
                {.63, .5}, {.9, .9}, {.63, .1}, {.1, .9}, {.9, .1},  {.63, .9}};
    case 16:
        return {{.37, .37}, {.1, .1}, {.37, .9},  {.9, .37}, {.37, .1}, {.1, .37}, {.63, .63}, {.9, .63},
                {.63, .37}, {.9, .9}, {.37, .63}, {.63, .1}, {.1, .9},  {.9, .1},  {.63, .9},  {.1, .63}};
    default: return {{.5, .5}, {.1, .1}, {.5, .9}, {.9, .5}, {.5, .1}, {.1, .5}, {.9, .9}, {.1, .9}, {.9, .1}};
    }
}

} // namespace

CalibrationRun::CalibrationRun(GazeManager& manager, Property<bool>& pause_gaze, Clock& clock)
    : manager_(manager), pause_gaze_(pause_gaze), clock_(clock), timer_(clock) {
    // An answer that comes in another phase belongs to an attempt that has been given up.
    const auto expect = [this](sigc::signal<void()>& answer, Phase phase, void (CalibrationRun::*step)()) {
        connections_ += answer.connect([this, phase, step] {
            if (phase_ == phase)
                (this->*step)();
        });
    };
    expect(manager.calibration_start, Phase::STARTING, &CalibrationRun::start_target);
    expect(manager.calibration_point_start, Phase::AIMING, &CalibrationRun::sample_target);
    expect(manager.calibration_point_end, Phase::SAMPLING, &CalibrationRun::finish_target);
    expect(manager.calibration_end, Phase::OWN_SCREENS, &CalibrationRun::show_results);
    // These two need no phase check here, as start_over ignores them unless a calibration is under
    // way.
    connections_ += manager.calibration_error.connect([this] { start_over(); });
    connections_ += manager.calibration_already_in_progress.connect([this] { start_over(); });

    const auto check_tracker = [this] {
        // A tracker that is still connecting has until the end of the lead-in.
        if (manager_.state == GazeManagerState::STOPPED || (phase_ != Phase::LEAD_IN && !manager_.ready()))
            end();
    };
    connections_ += manager.state.changed.connect(check_tracker);
    connections_ += manager.tracker().state.changed.connect(check_tracker);
}

void CalibrationRun::run(GazeCalibPlan plan, bool auto_close) {
    if (manager_.state == GazeManagerState::STOPPED) {
        pause_gaze_ = false;
        return;
    }
    // The phase changes before the abort, so that a signal sent from inside the abort finds no
    // phase that expects it.
    if (calibrating()) {
        enter(Phase::LEAD_IN);
        manager_.abort_calibration();
    }
    plan_ = plan;
    plan_.n_points = manager_.family.point_count(plan.n_points);
    auto_close_ = auto_close;
    // A family's own targets are known only once the manager is configured, so begin fetches them.
    points_ = manager_.family.own_targets ? std::vector<Point>() : target_layout(plan_.n_points);
    current_ = 0;
    restarts_ = 0;

    pause_gaze_ = true;
    enter(Phase::LEAD_IN);
    timer_.once(LEAD_IN_TIME, [this] { begin(); });
    shown = !manager_.family.own_screens;
}

void CalibrationRun::end() {
    if (phase_ == Phase::IDLE)
        return;
    // Read before the phase changes, which would make it false. Being idle before the abort also
    // makes a nested call to this method return at once.
    const bool unfinished = calibrating();
    enter(Phase::IDLE);
    if (unfinished)
        manager_.abort_calibration();
    shown = false;
    pause_gaze_ = false;
}

std::vector<CalibrationRun::Target> CalibrationRun::targets() const {
    if (phase_ == Phase::RESULTS) {
        const auto& results = manager_.tracker().calib_result.calibpoints;
        std::vector<Target> all;
        // The tracker may give fewer results than there are targets; the rest are listed without
        // one.
        for (std::size_t i = 0; i < points_.size(); ++i)
            all.push_back({points_[i], i < results.size() ? std::optional(results[i]) : std::nullopt});
        return all;
    }
    if (phase_ == Phase::IDLE || current_ >= points_.size())
        return {};

    Point position = points_[current_];
    const Duration elapsed = clock_.now() - phase_start_;
    // The target moves during the first half of the transition and rests during the second. With
    // 1000 ms, it is halfway at 250 ms and in place from 500 ms.
    if (phase_ == Phase::TRANSITION && 2 * elapsed < plan_.trans_time) {
        const double progress = 2.0 * elapsed / plan_.trans_time;
        // There is a previous point, because finish_target raises the index before it enters this
        // phase.
        const Point from = points_[current_ - 1];
        position = {std::lerp(from.x, position.x, progress), std::lerp(from.y, position.y, progress)};
    }
    return {{position, std::nullopt}};
}

bool CalibrationRun::calibrating() const {
    return phase_ != Phase::IDLE && phase_ != Phase::LEAD_IN && phase_ != Phase::RESULTS;
}

// Listeners are told last, when the phase and its start time are already set.
void CalibrationRun::enter(Phase phase) {
    timer_.stop();
    phase_ = phase;
    phase_start_ = clock_.now();
    changed.emit();
}

// A manager may answer from inside the call, so here and below the call to it comes last.
void CalibrationRun::begin() {
    if (!manager_.ready())
        return end();
    manager_.configure_calibration(plan_);
    if (manager_.family.own_targets)
        points_ = manager_.calib_points();
    current_ = 0;
    if (manager_.family.own_screens) {
        enter(Phase::OWN_SCREENS);
        // Nine targets of 1 s travel and 1 s sampling get 18 s beyond the allowance. Running out
        // of time ends the run rather than restarting it.
        timer_.once(plan_.n_points * (plan_.trans_time + plan_.sample_time) + OWN_SCREENS_ALLOWANCE, [this] { end(); });
    } else {
        enter(Phase::STARTING);
        await_tracker();
    }
    manager_.start_calibration(!auto_close_);
}

void CalibrationRun::start_target() {
    // True only when there are no targets at all, since finish_target goes to the results after
    // the last one. It counts as a failed attempt.
    if (current_ >= points_.size())
        return start_over();
    enter(Phase::AIMING);
    await_tracker();
    manager_.start_calib_point(static_cast<int>(current_), points_[current_]);
}

void CalibrationRun::sample_target() {
    enter(Phase::SAMPLING);
    // The timer first measures the sampling, then limits the wait for the answer. A manager that
    // reports the end sooner is heeded too, and the next phase stops the timer.
    timer_.once(plan_.sample_time, [this] {
        await_tracker();
        manager_.end_calib_point();
    });
}

void CalibrationRun::finish_target() {
    if (++current_ == points_.size())
        return show_results();
    enter(Phase::TRANSITION);
    timer_.every(ANIMATION_STEP, [this] { move_target(); });
}

void CalibrationRun::move_target() {
    if (clock_.now() - phase_start_ >= plan_.trans_time)
        start_target();
    else
        changed.emit();
}

void CalibrationRun::show_results() {
    enter(Phase::RESULTS);
    // A hidden window has no close box.
    if (auto_close_ || !shown)
        timer_.once(RESULTS_TIME, [this] { end(); });
}

void CalibrationRun::start_over() {
    if (!calibrating())
        return;
    // Counted over the whole run, not per target: three failures start again from the first
    // target, and the fourth ends the run.
    if (++restarts_ > MAX_RESTARTS)
        return end();
    // This phase only makes late answers from the abort fall flat; begin follows without another
    // lead-in.
    enter(Phase::LEAD_IN);
    manager_.abort_calibration();
    begin();
}

void CalibrationRun::await_tracker() {
    timer_.once(ANSWER_LIMIT, [this] { start_over(); });
}

} // namespace koralu
