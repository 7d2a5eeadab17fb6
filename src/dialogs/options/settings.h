// Edits the settings of the installation.
#pragma once

#include <gtkmm/window.h>

namespace koralu {

class Player;

// OK saves them. Deleting a style and checking for updates hold without it.
void dlg_settings(Player& player, Gtk::Window* parent);

} // namespace koralu
