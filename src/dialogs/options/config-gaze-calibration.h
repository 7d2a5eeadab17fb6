// Edits how a calibration looks and how long it takes.
#pragma once

#include <gtkmm/window.h>

namespace koralu {

class Player;

// Only while gaze control is available. OK saves the preferences, and leaves the tracker running.
void dlg_config_gaze_calibration(Player& player, Gtk::Window* parent);

} // namespace koralu
