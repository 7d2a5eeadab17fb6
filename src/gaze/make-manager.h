// Builds the manager for a tracker, on whatever of its maker's software is installed.
#pragma once

#include "gaze/manager.h"

#include <memory>

namespace koralu {

struct GazeSetup {
    GazeModel model = GazeModel::EYE_TECH;
    Path calib_folder;
    std::string intelligaze_client_id;
};

// The manager is not started yet. Missing software is no failure here: it shows in the manager's state.
std::unique_ptr<GazeManager> make_gaze_manager(const GazeSetup& setup);

} // namespace koralu
