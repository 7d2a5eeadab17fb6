// Fills an empty place with a cell from the catalogue, as one step of the undo history.
#pragma once

#include "dialogs/editor/catalogue.h"
#include "player/player.h"

namespace koralu {

void dlg_insert_cell(Player& player, Gtk::Window* parent, Cell& place);

// Asks what the entry leaves open, and completes its cell with the answers. Cancelling leaves the place as it was.
void insert_catalogue_entry(Player& player, Gtk::Window* parent, const CatalogueEntry& entry, Cell& place);

} // namespace koralu
