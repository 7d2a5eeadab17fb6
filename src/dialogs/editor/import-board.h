// Asks which pages of another board are to join the open one, and shows the first of them.
#pragma once

#include "player/player.h"

#include <gtkmm/window.h>

namespace koralu {

void dlg_import_board(Player& player, Gtk::Window* parent, const Board& source);

} // namespace koralu
