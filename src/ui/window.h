// The main window, which has a bar and edges of its own in place of the system's frame.
#pragma once

#include "ui/window-bar.h"

#include <gtkmm/box.h>

namespace koralu {

// In the order of Gdk::WindowEdge.
enum class UiWindowBorder { TOP_LEFT, TOP, TOP_RIGHT, LEFT, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, NONE };

class UiWindow : public Gtk::Window {
public:
    UiWindow();

    // The edge that a press at this point of the screen would drag.
    UiWindowBorder border_at(Point on_screen) const;

    UiWindowBar bar{*this};
    Gtk::Box content{Gtk::ORIENTATION_VERTICAL};

protected:
    bool on_draw(const Canvas& cr) override;
    bool on_window_state_event(GdkEventWindowState* event) override;

private:
    // Both see the pointer before the widget under it does, for the edges lie over the content too.
    void watch_edges();
    void on_edge_motion();
    void on_edge_press(GtkGesture* gesture);
    void set_hover_border(UiWindowBorder border);

    Gtk::Box column_{Gtk::ORIENTATION_VERTICAL};
    UiWindowBorder hover_border_ = UiWindowBorder::NONE;
    std::unique_ptr<GtkEventController, decltype(&g_object_unref)> edge_motion_{nullptr, g_object_unref};
    std::unique_ptr<GtkGesture, decltype(&g_object_unref)> edge_press_{nullptr, g_object_unref};
};

} // namespace koralu
