/*
 * Keeps a list view in step with a cell's commands and carries out the user's changes to them.
 * Adding, moving and deleting make an undo entry first and then change the cell's property, which
 * the list follows. The callbacks hold `this`, so the object must stay where it was built.
 */
#include "dialogs/editor/command-list.h"

#include "dialogs/editor/add-command.h"
#include "player/player.h"
#include "ui/message-dialog.h"

namespace koralu {

CommandList::CommandList(Player& player, Gtk::Window& window, const UiForm& row, Cell& cell)
    : player_(player), window_(window), cell_(cell) {
    row.scrolled(list_, {-1, 125}).expand();
    row.column().image_button("add", _("Add command"), [this] { add(); });
    list_.add_button("edit", [this](int index) { edit(index); });
    list_.add_button("delete", [this](int index) { remove(index); });
    list_.activated.connect([this](int index) { edit(index); });
    list_.on_reorder([this](int from, int to) { move(from, to); });
    // A description may quote the caption.
    ui_follow(
        list_, [this] { list_commands(); }, cell.commands, cell.text, cell.text_content);
}

void CommandList::list_commands() {
    list_.set_rows(ui_rows(cell_.commands(), [this](const auto& command) {
        return UiRow{command->to_string(player_, cell_), util_try_data_pixbuf(command->type().icon())};
    }));
}

void CommandList::add() {
    if (const auto command = dlg_add_command(player_, window_, cell_)) {
        player_.add_undo_entry(_("add command"), cell_);
        cell_.add_command(command);
        list_.selected = int(cell_.commands().size()) - 1;
    }
}

// The command is changed in place and cell.commands is not assigned, so the rows have to be listed
// anew here.
void CommandList::edit(int index) {
    if (cell_.commands().at(index)->configure(player_, window_, cell_))
        list_commands();
}

void CommandList::move(int from, int to) {
    player_.add_undo_entry(_("reorder commands"), cell_);
    Cell::Commands commands = cell_.commands;
    const auto moved = commands.at(from);
    commands.erase(commands.begin() + from);
    // `to` is a place in the list without the moved command: from 0 to 2, A, B, C becomes B, C and
    // then B, C, A.
    commands.insert(commands.begin() + to, moved);
    cell_.commands = std::move(commands);
}

void CommandList::remove(int index) {
    if (!ui_ask(&window_, _("Are you sure you want to delete the command?")))
        return;
    player_.add_undo_entry(_("delete command"), cell_);
    Cell::Commands commands = cell_.commands;
    commands.erase(commands.begin() + index);
    cell_.commands = std::move(commands);
}

} // namespace koralu
