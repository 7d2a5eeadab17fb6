// Edits the page on show: its name, its background picture and which style it has. Every change is made at once.
#pragma once

#include "player/player.h"

#include <gtkmm/window.h>

namespace koralu {

void dlg_edit_page(Player& player, Gtk::Window* parent);

} // namespace koralu
