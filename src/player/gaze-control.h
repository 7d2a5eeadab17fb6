// The life of the eye tracker that the preferences name, and of its calibrations.
#pragma once

#include "gaze/calibration-run.h"
#include "player/devices.h"

namespace koralu {

class GazeInput;
class Preferences;
class Settings;
class Users;

class GazeControl {
public:
    // `input` is handed each tracker, and has the two pauses.
    GazeControl(const Preferences& preferences, const Settings& settings, const Users& users, MakeGazeManager make,
                GazeInput& input, Clock& clock);
    ~GazeControl() { stop(); }

    // Stops the tracker and, if gaze access is enabled, starts the one that the preferences name now.
    void update();

    // Null while gaze control is off. It turns null before the manager and its calibration go, and is set once the
    // new ones exist and before they start, so a window that refers to either follows this.
    const Property<GazeManager*>& manager() const { return current_; }
    bool available() const { return current_() != nullptr; }
    // Only while gaze control is available. The calibration window shows what it says.
    CalibrationRun& calibration() { return *calibration_; }

    // With the preferences' plan. It returns at once, and does nothing without gaze control.
    void calibrate(bool auto_close);
    // The monitor that the main window is on, for this tracker and those to come.
    void set_screen(const GazeScreen& screen);

    // Ends gaze control. It returns once the tracker has ended whatever it ends, such as the server that it started.
    void stop();

private:
    const Preferences& preferences_;
    const Settings& settings_;
    const Users& users_;
    const MakeGazeManager make_;
    GazeInput& input_;
    Clock& clock_;
    GazeScreen screen_;
    Property<GazeManager*> current_ = nullptr;
    std::unique_ptr<GazeManager> manager_;
    std::optional<CalibrationRun> calibration_;
};

} // namespace koralu
