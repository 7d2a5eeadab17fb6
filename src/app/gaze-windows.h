// Keeps the windows of gaze control in step with the tracker.
#pragma once

#include "app/actions.h"

namespace koralu {

class GazeWindows {
public:
    GazeWindows(Player& player, Actions& actions);

private:
    Connections connections_;
};

} // namespace koralu
