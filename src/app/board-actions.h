// Opening, saving, playing and quitting from the main window, and the window's title.
#pragma once

#include "app/actions.h"

namespace koralu {

class BoardActions {
public:
    BoardActions(Player& player, Actions& actions);

private:
    void follow_board();
    void update_title();

    Player& player_;
    Actions& actions_;
    Connections board_connections_;
    Connections connections_;
};

} // namespace koralu
