/*
 * Connects the file, play and quit actions to the player and keeps the title in step with the
 * board. Each new board passes through follow_board, which moves the title's connections over to
 * it and then refreshes the title once, as a new board need not signal a change by itself.
 */
#include "app/board-actions.h"

#include "base/version.h"
#include "pickers/text-input.h"
#include "player/board-files.h"
#include "player/modes.h"
#include "player/player.h"
#include "player/stage.h"
#include "ui/window.h"

namespace koralu {

BoardActions::BoardActions(Player& player, Actions& actions) : player_(player), actions_(actions) {
    actions.on(Action::OPEN_BOARD, [&player] {
        // The order matters: whoever cancels the choice of a file is not asked about closing the
        // present board.
        if (const auto file = player.files.choose_to_open(); file && player.confirm_close_board())
            player.open_board(*file, true);
    });
    actions.on(Action::SAVE_BOARD, [&player] { player.files.save(); });
    actions.on(Action::SAVE_BOARD_AS, [&player] { player.files.save_as(); });

    actions.on(Action::PLAY_BOARD, [&player] { player.set_edit_mode(false); });
    connections_ += player.modes.password_wanted.connect([&player](const PasswordRequest& request) {
        return dlg_text_input(request.parent ? request.parent : &player.window,
                              {.title = _("Password"), .message = request.message, .password = true, .patience = 30s});
    });

    // The bar's close button and the window manager's close request both go through the action, so
    // that closing has a single path.
    const auto quit = [&actions] { actions[Action::QUIT].trigger(); };
    actions.on(Action::QUIT, [&player] { player.confirm_close_board(true); });
    connections_ += player.window.bar.button_close.action.activate.connect(quit);
    connections_ += player.window.signal_delete_event().connect([quit](GdkEventAny*) {
        quit();
        // True stops GTK's default handling, which would destroy the window whatever the answer to
        // the question.
        return true;
    });

    connections_ += player.stage.board_changed.connect([this] { follow_board(); });
    follow_board();
}

void BoardActions::follow_board() {
    // Drops the connections to the former board before those to the present one are made.
    board_connections_.clear();
    for (auto* changed : {&player_.board().modified.changed, &player_.board().filename().changed})
        board_connections_ += changed->connect([this] { update_title(); });
    update_title();
}

void BoardActions::update_title() {
    const bool modified = player_.board().modified;
    player_.window.set_title(board_name(player_.board()) + (modified ? "*" : "") + " - " + PROGRAM_NAME);
    player_.window.bar.queue_draw();
    actions_[Action::SAVE_BOARD].sensitive = modified;
}

} // namespace koralu
