// Gaze control with one family of eye trackers: starting, stopping and the steps of a calibration.
#pragma once

#include "base/timer.h"
#include "gaze/family.h"
#include "gaze/tracker.h"

namespace koralu {

enum class GazeManagerState { STOPPED, STARTING, CONNECTING, RUNNING, SERVER_SPAWN_ERROR, CONNECTION_ERROR };

struct GazeCalibPlan {
    int n_points = 9;
    Duration trans_time = 1s;
    Duration sample_time = 2s;
};

// Every call and every signal is on the main thread. A manager's destructor stops it.
class GazeManager {
public:
    explicit GazeManager(GazeModel model) : family(gaze_family(model)) {}
    virtual ~GazeManager() = default;

    virtual GazeTracker& tracker() = 0;

    // Does nothing unless the manager is stopped, and does not wait for the device.
    void start();
    // Afterwards no thread or callback of the family is left.
    void stop();

    // Whether a device delivers data. It can change with `state` and with the tracker's state.
    bool ready();
    // For the user, translated.
    std::string state_string();
    // Whether it is waiting to try again by itself. What `state_string` says then changes as the time passes.
    bool waiting() const;
    // What keeps the family from working on this computer, to say in place of the device's state while running.
    void set_missing_software(std::string text);

    // In any state.
    virtual void set_screen(const GazeScreen& screen);
    virtual void set_stream_image(bool /*on*/) {}
    // To be called whenever a HID device of any kind has come or gone.
    virtual void devices_changed() {}
    // False if the family's software has no such window.
    virtual bool show_state_window(Rect /*place*/) { return false; }

    // The steps of a calibration, which CalibrationRun takes. Targets are fractions of the screen.
    virtual void configure_calibration(const GazeCalibPlan& plan) { plan_ = plan; }
    // For a family that chooses its own targets, once it is configured.
    virtual std::vector<Point> calib_points() const { return {}; }
    virtual void start_calibration(bool show_results) = 0;
    virtual void start_calib_point(int /*index*/, Point /*target*/) {}
    virtual void end_calib_point() {}
    virtual void abort_calibration() {}

    const GazeFamily& family;
    Property<GazeManagerState> state;

    sigc::signal<void()> calibration_requested; // By a button on the device.
    sigc::signal<void()> calibration_start;
    sigc::signal<void()> calibration_point_start;
    sigc::signal<void()> calibration_point_end;
    sigc::signal<void()> calibration_end; // The family's own screens have finished, or were cancelled.
    sigc::signal<void()> calibration_already_in_progress;
    sigc::signal<void()> calibration_error;

protected:
    // Takes `state` away from STOPPED.
    virtual void open() = 0;
    virtual void close() = 0;

    const GazeCalibPlan& plan() const { return plan_; }
    // When, by this clock, the manager tries again by itself after the error that it is in now.
    void set_next_try(const Clock& clock, Duration at) { next_try_ = {&clock, at}; }

private:
    GazeCalibPlan plan_;
    std::string missing_software_;
    struct NextTry {
        const Clock* clock = nullptr;
        Duration at{};
    } next_try_;
};

} // namespace koralu
