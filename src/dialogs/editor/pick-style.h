// Asks which style a new board is to start with.
#pragma once

#include "model/board-style.h"

#include <gtkmm/window.h>

namespace koralu {

struct StyleAnswer {
    std::optional<StyleFile> style; // Nothing unless the user confirmed. Its name is empty if there are no styles.
    bool closed = false;            // By the bar's button, rather than cancelled.
};

StyleAnswer dlg_pick_style(Gtk::Window* parent, const std::string& title, const std::string& current_filename);

} // namespace koralu
