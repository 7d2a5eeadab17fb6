/*
 * Keeps a half-transparent, undecorated window in one corner of the gaze monitor and paints it
 * from what the manager and the tracker report. A change in either one's state runs place(), which
 * measures, moves and ends in update(). A new frame runs update() alone, which renews the count of
 * grace and asks for a redraw. on_draw() then reads the state afresh, so seen_ is all that is
 * remembered between frames.
 */
#include "dialogs/gaze/state-window.h"

#include "base/i18n.h"
#include "dialogs/gaze/drawing.h"
#include "ui/look.h"

#include <gdkmm/monitor.h>

namespace koralu {
namespace {

// A 120 by 67 box at BOTTOM_RIGHT of a 1920 by 1080 area at the origin lands at x = 1920 - 120 -
// 10 = 1790 and y = 1080 - 67 - 100 = 913.
Rect in_corner(const Rect& area, Size size, PreferencesScreenPos corner) {
    using enum PreferencesScreenPos;
    constexpr Size MARGIN{10, 100};
    const bool left = corner == TOP_LEFT || corner == BOTTOM_LEFT, top = corner == TOP_LEFT || corner == TOP_RIGHT;
    return {area.x + (left ? MARGIN.width : area.width - size.width - MARGIN.width),
            area.y + (top ? MARGIN.height : area.height - size.height - MARGIN.height), size.width, size.height};
}

// In the device's pixels, which other programs count in.
Rect work_area_of(Gtk::Window& window) {
    // The window must be realized by now, since get_window() gives null before that. GDK answers
    // in logical pixels: at scale 2, a width of 960 becomes 1920.
    Gdk::Rectangle area;
    window.get_display()->get_monitor_at_window(window.get_window())->get_workarea(area);
    const int scale = window.get_scale_factor();
    return {area.get_x() * scale, area.get_y() * scale, area.get_width() * scale, area.get_height() * scale};
}

} // namespace

WindowGazeState::WindowGazeState(Gtk::Window& parent, GazeManager& manager, PreferencesScreenPos corner)
    : manager_(manager), corner_(corner) {
    set_title(_("Gaze state"));
    set_decorated(false);
    set_resizable(false);
    set_opacity(0.5);
    set_keep_above(true);
    // Window managers put nothing above a full-screen window but what belongs to it.
    set_transient_for(parent);
    // Gaze, keys and switches all need the main window to keep the focus.
    set_accept_focus(false);
    set_focus_on_map(false);
    add_events(Gdk::BUTTON_PRESS_MASK);

    // Its size follows what it says.
    manager.state.changed.connect(sigc::mem_fun(*this, &WindowGazeState::place));
    manager.tracker().frame_available.connect(sigc::mem_fun(*this, &WindowGazeState::update));
    manager.tracker().state.changed.connect(sigc::mem_fun(*this, &WindowGazeState::place));
}

void WindowGazeState::appear() {
    if (manager_.show_state_window(in_corner(work_area_of(*get_transient_for()), {300, 200}, corner_)))
        return;
    // Sized and moved before it is shown, so that it does not first appear elsewhere.
    place();
    show();
}

void WindowGazeState::place() {
    const Rect monitor = gaze_monitor(manager_.tracker());
    // A sixteenth of the monitor each way, 120 by 67 on 1920 by 1080. Words need more, so the
    // width then grows to at least TEXT_WIDTH, and the height is measured at that final width.
    Size size{monitor.width / 16, monitor.height / 16};
    if (!manager_.ready()) {
        size.width = std::max(size.width, TEXT_WIDTH);
        size.height = std::max(size.height, state_text_height(manager_.state_string(), size.width, font()));
    }
    const Rect box = in_corner(monitor, size, corner_);
    // The time left before the next try is counted down.
    if (manager_.waiting())
        countdown_.once(1s, [this] { place(); });
    set_size_request(box.width, box.height);
    set_default_size(box.width, box.height);
    move(box.x, box.y);
    update();
}

void WindowGazeState::update() {
    // From a full count of 10, the tenth update in a row without presence brings it to 0, and
    // on_draw() changes colour. A single frame with presence restores the full count.
    seen_ = manager_.tracker().frame.tracking_presence ? FRAMES_OF_GRACE : std::max(seen_ - 1, 0);
    queue_draw();
}

bool WindowGazeState::on_draw(const Canvas& cr) {
    const GazeTracker& tracker = manager_.tracker();
    const bool connected = tracker.state == GazeTrackerState::CONNECTED;
    const Rect area{0, 0, get_allocated_width(), get_allocated_height()};
    ui_fill(cr, ui_bounds(*this), !connected ? Color::grey(0.3) : seen_ > 0 ? Color::grey(1) : GAZE_COLOR_LOST);
    ui_stroke(cr, ui_bounds(*this).inset(0.5), Color::grey(0.5));
    if (!manager_.ready())
        draw_state_text(cr, manager_.state_string(), area, font());
    else
        for (const Pupil& pupil : pupils_in(area, tracker.frame))
            fill_circle(cr, pupil.centre, pupil.size * 0.12, Color::grey(0));
    return true;
}

bool WindowGazeState::on_button_press_event(GdkEventButton* event) {
    // GTK sends the two plain presses of a double click as well, and those are swallowed here
    // without a signal.
    if (event->type == GDK_2BUTTON_PRESS)
        double_clicked.emit();
    return true;
}

} // namespace koralu
