// Where the main window stands: as the last run left it, and over the whole screen in play.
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

    // It follows the window, in full screen too.
    WindowState state;
    // The window has been moved or resized, perhaps to another monitor.
    sigc::signal<void()> moved;

private:
    void restore();
    void remember();

    Gtk::Window& window_;
    bool full_screen_ = false;
    Size editing_size_; // Taken as play mode begins, and given back as it ends.
    Connections connections_;
};

} // namespace koralu
