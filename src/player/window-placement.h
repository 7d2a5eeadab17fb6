// Where the main window stands: as the last run left it while editing, and over the whole screen in play.
#pragma once

#include "base/connections.h"
#include "config/window-state.h"
#include "gaze/types.h"

#include <gtkmm/window.h>

namespace koralu {

class WindowPlacement {
public:
    // Reads the state file, and places the window, which is not shown yet.
    explicit WindowPlacement(Gtk::Window& window);

    void set_full_screen(bool full);
    // The monitor that holds the window.
    GazeScreen screen() const;

    // It follows the window while that is not full screen, so it always tells how the editor is to open.
    WindowState state;
    // The window has been moved or resized, perhaps to another monitor.
    sigc::signal<void()> moved;

private:
    void restore();
    void remember();

    Gtk::Window& window_;
    bool full_screen_ = false;
    Connections connections_;
};

} // namespace koralu
