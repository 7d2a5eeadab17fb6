// Keeps the windows of gaze control in step with the tracker.
#pragma once

#include "app/actions.h"
#include "dialogs/gaze/calibration.h"
#include "dialogs/gaze/state-window.h"

namespace koralu {

class GazeWindows {
public:
    GazeWindows(Player& player, Actions& actions);

private:
    void follow_manager();
    void show_state_window();

    Player& player_;
    UiAction& action_;
    std::optional<DlgGazeCalibration> calibration_;
    std::optional<WindowGazeState> state_window_;
    Timer dialog_opener_;
    Connections connections_;
};

} // namespace koralu
