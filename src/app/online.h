// What reaches out to the web: the update check with its dialog, and the web pages.
#pragma once

#include "app/actions.h"

namespace koralu {

class Online {
public:
    Online(Player& player, Actions& actions);

    // Called once at the start, before the main window is shown.
    void start();
};

} // namespace koralu
