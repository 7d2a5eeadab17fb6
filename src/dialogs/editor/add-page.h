// Adds a page to the open board, empty or as a copy of another, and shows it.
#pragma once

#include "player/player.h"

#include <gtkmm/window.h>

namespace koralu {

void dlg_add_page(Player& player, Gtk::Window* parent);

} // namespace koralu
