// Takes a tracker through a calibration, and says what the calibration window has to show.
#pragma once

#include "base/connections.h"
#include "gaze/manager.h"

namespace koralu {

// Someone who uses gaze cannot press Escape, so a run never waits for a tracker without a limit, and however it ends,
// it hides the window and lifts the pause.
class CalibrationRun {
public:
    enum class Phase {
        IDLE,
        LEAD_IN,     // The user settles down. The pointer is hidden from the next phase until the results.
        STARTING,    // The tracker has been asked to calibrate.
        AIMING,      // It has been asked to sample the target.
        SAMPLING,    // It samples the target.
        TRANSITION,  // The target moves to its next place and rests there.
        OWN_SCREENS, // The family's own software calibrates.
        RESULTS,
    };

    struct Target {
        Point position; // As fractions of the screen.
        // In the results, if the tracker gave one.
        std::optional<GazeCalibPointResult> result;
    };

    // `pause_gaze` is raised during a run and must outlive this object. The manager may go first: that ends the run.
    CalibrationRun(GazeManager& manager, Property<bool>& pause_gaze, Clock& clock = main_clock());
    ~CalibrationRun() { end(); }

    // Returns at once. Without `auto_close`, results in our own window stay until `end` is called.
    void run(GazeCalibPlan plan, bool auto_close);
    // Every end comes through here, Escape and the close box among them. An unfinished calibration is aborted.
    void end();

    Phase phase() const { return phase_; }
    // The current target, or in the results all of them.
    std::vector<Target> targets() const;

    Property<bool> shown;
    sigc::signal<void()> changed; // Time to redraw.

private:
    bool calibrating() const;
    void enter(Phase phase);
    void begin();
    void start_target();
    void sample_target();
    void finish_target();
    void move_target();
    void show_results();
    void start_over();
    void await_tracker();

    GazeManager& manager_;
    Property<bool>& pause_gaze_;
    Clock& clock_;

    GazeCalibPlan plan_;
    bool auto_close_ = false;
    Phase phase_ = Phase::IDLE;
    Duration phase_start_{};
    std::vector<Point> points_;
    std::size_t current_ = 0;
    int restarts_ = 0;

    Timer timer_;
    Connections connections_;
};

} // namespace koralu
