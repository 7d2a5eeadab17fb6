/*
 * Applies the saved window state once, then keeps it current: each configure event copies the
 * window's position and size into `state`, and only then emits `moved`, so listeners find the new
 * values there. Entering full screen sets the editing size aside for the way back. `screen()`
 * works out its answer from the display on each call.
 */
#include "player/window-placement.h"

#include <gdkmm/display.h>
#include <gdkmm/monitor.h>

namespace koralu {
namespace {

Size size_of(const Glib::RefPtr<const Gdk::Monitor>& monitor) {
    Gdk::Rectangle area;
    monitor->get_geometry(area);
    return {area.get_width(), area.get_height()};
}

} // namespace

WindowPlacement::WindowPlacement(Gtk::Window& window)
    : state(WindowState::load(size_of(window.get_display()->get_monitor(0)))), window_(window) {
    // Centring serves a state without a position; `restore()` overrides it when there is one.
    window.set_position(Gtk::WIN_POS_CENTER);
    restore();
    connections_ += window.signal_configure_event().connect_notify([this](GdkEventConfigure*) {
        remember();
        moved.emit();
    });
}

void WindowPlacement::set_full_screen(bool full) {
    // A repeated call must stop here: a second `true` would overwrite the editing size with that
    // of the full screen.
    if (std::exchange(full_screen_, full) == full)
        return;
    // The window stays resizable throughout: window managers refuse full screen to one that is not.
    if (full) {
        window_.get_size(editing_size_.width, editing_size_.height);
        window_.fullscreen();
    } else {
        window_.unfullscreen();
        window_.resize(editing_size_.width, editing_size_.height);
    }
}

GazeScreen WindowPlacement::screen() const {
    const auto display = window_.get_display();
    const auto monitor =
        window_.get_realized() ? display->get_monitor_at_window(window_.get_window()) : display->get_monitor(0);
    // Counts down to 0 without testing it, so a monitor that matches no other index is reported as
    // 0.
    int index = display->get_n_monitors() - 1;
    while (index > 0 && display->get_monitor(index) != monitor)
        --index;
    const Size size = size_of(monitor);
    const int scale = monitor->get_scale_factor();
    // GDK measures geometry in application pixels: 1920×1080 at scale 2 gives 3840×2160 here.
    return {index, {size.width * scale, size.height * scale}, {monitor->get_width_mm(), monitor->get_height_mm()}};
}

void WindowPlacement::restore() {
    if (state.has_position())
        window_.move(state.window_x, state.window_y);
    window_.resize(state.window_width, state.window_height);
}

// Also in full screen: a program that ends in play mode opens at that size the next time.
void WindowPlacement::remember() {
    int x = 0, y = 0, width = 0, height = 0;
    window_.get_position(x, y);
    window_.get_size(width, height);
    state.window_x = x;
    state.window_y = y;
    state.window_width = width;
    state.window_height = height;
}

} // namespace koralu
