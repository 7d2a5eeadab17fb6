// The editor of a board's appearance. Every change is made at once, and can be undone.
#pragma once

#include "model/page.h"

namespace koralu {

// All the shared cell styles, and the board's page style.
void dlg_edit_style(Player& player, Gtk::Window* parent);

// For the editors of a cell and of a page: the one style that it is drawn with, which may be shared. They give true if
// the user went Back, to the editor that opened them.
bool dlg_edit_cell_style(Player& player, Gtk::Window* parent, const Cell& cell);
bool dlg_edit_page_style(Player& player, Gtk::Window* parent, const Page& page);

} // namespace koralu
