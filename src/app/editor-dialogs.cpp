/*
 * Registers the handlers that open the building dialogs, most of them a single call with the main
 * window as parent. Cells take a detour: the action only emits cell_editor_wanted, and the one
 * handler of that signal here chooses the dialog, so that other senders of the signal get the same
 * behaviour. Viewing the pages can lead on to editing one, again by triggering the action.
 */
#include "app/editor-dialogs.h"

#include "config/settings.h"
#include "config/window-state.h"
#include "dialogs/editor/add-page.h"
#include "dialogs/editor/edit-cell.h"
#include "dialogs/editor/edit-page.h"
#include "dialogs/editor/edit-style.h"
#include "dialogs/editor/export-pdf.h"
#include "dialogs/editor/import-board.h"
#include "dialogs/editor/insert-cell.h"
#include "dialogs/editor/pick-style.h"
#include "dialogs/notices.h"
#include "pickers/pages.h"
#include "player/board-files.h"
#include "player/player.h"
#include "player/stage.h"
#include "ui/window.h"
#include "view/page-view.h"

namespace koralu {
namespace {

// A style that loads is remembered as the last one used. If loading fails, the board is still
// made, with default values, and the remembered style stays as it was. Without a picked file no
// board is made at all.
void new_board_of_picked_style(Player& player) {
    const auto [file, closed] = dlg_pick_style(&player.window, _("New board"), player.state.last_used_style_name);
    if (closed)
        offer_to_stop_showing(player.window, player.settings, &Settings::show_style_dialog);
    if (!file)
        return;

    const auto style = std::make_shared<BoardStyle>();
    if (style->load(*file)) {
        player.state.last_used_style_name = file->filename;
        player.state.last_used_style_preset = file->is_preset;
    } else {
        style->set_defaults();
    }
    player.new_board(style);
}

} // namespace

EditorDialogs::EditorDialogs(Player& player, Actions& actions) {
    actions.on(Action::NEW_BOARD, [&player] {
        // Asked before any dialog about styles, so that a refusal leaves the present board
        // untouched.
        if (!player.confirm_close_board())
            return;
        if (player.settings.show_style_dialog)
            new_board_of_picked_style(player);
        else
            player.new_board();
        player.page_view.grab_focus();
    });

    actions.on(Action::IMPORT_BOARD, [&player] {
        if (const auto source = player.files.read_to_import())
            dlg_import_board(player, &player.window, *source);
    });
    actions.on(Action::EXPORT_PDF, [&player] { dlg_export_pdf(player, &player.window); });

    actions.on(Action::STYLE, [&player] { dlg_edit_style(player, &player.window); });
    actions.on(Action::ADD_PAGE, [&player] { dlg_add_page(player, &player.window); });
    actions.on(Action::EDIT_PAGE, [&player] { dlg_edit_page(player, &player.window); });
    actions.on(Action::VIEW_PAGES, [&player, &actions] {
        // A true result asks for the page editor. Triggering the action instead of calling the
        // dialog keeps the checks that belong to it.
        if (dlg_browse_pages(player, &player.window))
            actions[Action::EDIT_PAGE].trigger();
    });

    actions.on(Action::INSERT_EDIT_CELL, [&player] {
        // Nothing happens while no cell is selected.
        if (const Page::CellPtr cell = player.page().selected_cell)
            player.cell_editor_wanted.emit(*cell);
    });
    connections_ += player.cell_editor_wanted.connect([&player](Cell& cell) {
        // The veil is raised here too, since the signal can arrive without an action whose traits
        // would see to it.
        const auto veiled = player.stage.veil();
        if (cell.disabled)
            dlg_insert_cell(player, &player.window, cell);
        else
            dlg_edit_cell(player, &player.window, cell);
    });
}

} // namespace koralu
