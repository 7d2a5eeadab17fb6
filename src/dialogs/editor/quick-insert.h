// The small dialogs that ask for the text and the symbol of the commonest cells.
#pragma once

#include "model/cell.h"

namespace koralu {

// Each completes a cell of the catalogue, which has its style and its command already. False if the user cancelled.

// The grammar is the draft's, and so part of the one step that inserting it records.
bool dlg_insert_cell_say(Player& player, Gtk::Window* parent, Cell& draft, Cell& place);
bool dlg_insert_cell_type(Player& player, Gtk::Window* parent, Cell& draft);
// A page that is added here stays, whatever the answer.
bool dlg_insert_cell_jump(Player& player, Gtk::Window* parent, Cell& draft);
bool dlg_insert_cell_save_answer(Player& player, Gtk::Window* parent, Cell& draft);

} // namespace koralu
