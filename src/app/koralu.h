// The application: the player, all that the main window offers around it, and the way from the start to a board.
#pragma once

#include "app/board-actions.h"
#include "app/editor-dialogs.h"
#include "app/gaze-windows.h"
#include "app/incoming-boards.h"
#include "app/online.h"
#include "app/option-dialogs.h"
#include "app/page-notebook.h"
#include "player/player.h"

namespace koralu {

class Koralu {
public:
    // The player must outlive it.
    explicit Koralu(Player& player);

    // Shows the window, and in it the first board or the welcome.
    void start(const Launch& launch);
    // Takes a later start's command line. One that comes before the start is complete is dropped.
    void hand_over(const Launch& launch);

    Actions actions;

private:
    void show_first_board(const Launch& launch);
    void welcome();

    Player& player_;
    BoardActions board_actions_{player_, actions};
    PageNotebook page_notebook_{player_, actions};
    IncomingBoards incoming_{player_};
    EditorDialogs editor_dialogs_{player_, actions};
    OptionDialogs option_dialogs_{player_, actions};
    GazeWindows gaze_windows_{player_, actions};
    Online online_{player_, actions};
    bool started_ = false;
};

} // namespace koralu
