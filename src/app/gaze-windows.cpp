#include "app/gaze-windows.h"

#include "app/action-table.h"
#include "config/preferences.h"
#include "player/gaze-control.h"
#include "player/player.h"

namespace koralu {

GazeWindows::GazeWindows(Player& player, Actions& actions) {
    const auto follow_tracker = [&player, &action = actions[Action::GAZE]] {
        action.visible = player.gaze.available();
        action.tooltip_text =
            action_row(Action::GAZE).tooltip(std::string("(") + enum_label(player.preferences.gaze_tracker()) + ")");
    };
    connections_ += player.gaze.manager().changed.connect(follow_tracker);
    follow_tracker();
}

} // namespace koralu
