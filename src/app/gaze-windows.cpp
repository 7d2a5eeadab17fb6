#include "app/gaze-windows.h"

#include "app/action-table.h"
#include "config/preferences.h"
#include "dialogs/gaze/state-dialog.h"
#include "player/gaze-control.h"
#include "player/player.h"
#include "ui/window.h"

namespace koralu {

GazeWindows::GazeWindows(Player& player, Actions& actions) : player_(player), action_(actions[Action::GAZE]) {
    actions.on(Action::GAZE, [this] { dlg_gaze_state(player_); });
    connections_ += player.gaze.manager().changed.connect([this] { follow_manager(); });
    connections_ += player.window.signal_map().connect([this] { show_state_window(); });
    follow_manager();
}

void GazeWindows::follow_manager() {
    calibration_.reset();
    state_window_.reset();
    action_.visible = player_.gaze.available();
    GazeManager* manager = player_.gaze.manager();
    if (!manager)
        return;

    const Preferences& preferences = player_.preferences;
    action_.tooltip_text =
        action_row(Action::GAZE).tooltip(std::string("(") + enum_label(preferences.gaze_tracker()) + ")");
    calibration_.emplace(player_.window, player_.gaze.calibration(), manager->tracker(), preferences);
    if (preferences.gaze_show_state_window) {
        state_window_.emplace(player_.window, *manager, preferences.gaze_state_window_pos);
        // Not from inside the click, as the window may be replaced while the dialog is open.
        state_window_->double_clicked.connect(
            [this] { dialog_opener_.when_idle([this] { dlg_gaze_state(player_); }); });
        show_state_window();
    }
}

// It floats above the main window, so that has to be there first.
void GazeWindows::show_state_window() {
    if (state_window_ && player_.window.get_mapped())
        state_window_->appear();
}

} // namespace koralu
