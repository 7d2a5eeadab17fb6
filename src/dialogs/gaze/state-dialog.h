// Shows what the eye tracker sees, and leads to its calibration.
#pragma once

namespace koralu {

class Player;

// Gaze selects nothing while it is open. It does not open without gaze control, and closes if the tracker is replaced.
void dlg_gaze_state(Player& player);

} // namespace koralu
