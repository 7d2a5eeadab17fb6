// Asks which pages of the open board are to go into a PDF file, and where, and writes it.
#pragma once

#include "player/player.h"

#include <gtkmm/window.h>

namespace koralu {

void dlg_export_pdf(Player& player, Gtk::Window* parent);

} // namespace koralu
