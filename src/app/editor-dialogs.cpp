#include "app/editor-dialogs.h"

#include "model/page.h"
#include "player/player.h"

namespace koralu {

EditorDialogs::EditorDialogs(Player& player, Actions& actions) {
    actions.on(Action::NEW_BOARD, [&player] {
        if (player.confirm_close_board())
            player.new_board();
    });

    actions.on(Action::INSERT_EDIT_CELL, [&player] {
        if (const Page::CellPtr cell = player.page().selected_cell)
            player.cell_editor_wanted.emit(*cell);
    });
}

} // namespace koralu
