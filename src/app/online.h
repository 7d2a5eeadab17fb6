// What reaches out to the web: the update check with its dialog, and the web pages.
#pragma once

#include "app/actions.h"
#include "base/timer.h"

namespace koralu {

// A dialog that the user has not asked for waits for edit mode: who plays a board may have no way to close it.
class Online {
public:
    Online(Player& player, Actions& actions);

    // Before the main window is shown, and only if it is going to be shown in edit mode.
    void greet_on_first_run();
    // Once the first board is there.
    void start();

private:
    void show_later();
    void show_what_is_due();

    Player& player_;
    bool greeted_ = false; // That dialog makes its own check.
    bool dialog_waits_ = false;
    Timer pause_;
    Connections connections_;
};

} // namespace koralu
