// The cell editor's list of commands, in which they are added, edited, reordered and deleted.
#pragma once

#include "model/cell.h"
#include "ui/form.h"

namespace koralu {

class CommandList {
public:
    // Fills the row.
    CommandList(Player& player, Gtk::Window& window, const UiForm& row, Cell& cell);

private:
    void list_commands();
    void add();
    void edit(int index);
    void move(int from, int to);
    void remove(int index);

    Player& player_;
    Gtk::Window& window_;
    Cell& cell_;
    UiTreeView list_;
};

} // namespace koralu
