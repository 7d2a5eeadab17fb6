// The dialog that shows the components and installs them, and its form for the first run.
#pragma once

#include <gtkmm/window.h>

namespace koralu {

class Player;

enum class DlgUpdateMode {
    LAST_OUTCOME, // Shows what the latest check found.
    CHECK_NOW,
    FIRST_RUN, // Checks and installs by itself, under the slideshow.
};

// When the application's installer has started, it cancels `parent` if that is a dialog, and ends the program.
void dlg_update_run(Player& player, Gtk::Window& parent, DlgUpdateMode mode);

} // namespace koralu
