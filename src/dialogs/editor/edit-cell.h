// Edits one cell of the page on show: its text, picture, style and commands. Every change is made at once.
#pragma once

#include "model/cell.h"

namespace koralu {

void dlg_edit_cell(Player& player, Gtk::Window* parent, Cell& cell);

} // namespace koralu
