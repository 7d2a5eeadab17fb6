// Lets the user pick a kind of command, and then give it its settings.
#pragma once

#include "model/cell.h"

namespace koralu {

// A new command for the cell, which does not have it yet. Null if the user cancelled either step.
std::shared_ptr<Command> dlg_add_command(Player& player, Gtk::Window& parent, Cell& cell);

} // namespace koralu
