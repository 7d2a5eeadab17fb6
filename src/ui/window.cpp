/*
 * Builds a window without the system's frame: a bar above the content, and edges of its own for
 * resizing. Two GTK controllers catch motion and presses in the capture phase. Both ask
 * `border_at` which edge lies under the pointer, one to choose the cursor and the other to start a
 * resize. A press away from the edges is denied and so goes on to the bar or the content. The
 * window's state decides which of the bar's two maximize buttons shows.
 */
#include "ui/window.h"

#include "ui/packing.h"

namespace koralu {
namespace {

constexpr int BAR_HEIGHT = 60;
constexpr int BORDER_ZONE = 4;

// 0 at the near edge, 2 at the far one and 1 between them.
int zone_of(int position, int length) {
    // At length 100, 0 to 4 is near and 96 onwards is far. Places outside the window fall into the
    // zone of the edge they lie beyond.
    return position <= BORDER_ZONE ? 0 : position >= length - BORDER_ZONE ? 2 : 1;
}

} // namespace

UiWindow::UiWindow() {
    set_decorated(false);
    add_events(Gdk::POINTER_MOTION_MASK | Gdk::BUTTON_PRESS_MASK | Gdk::FOCUS_CHANGE_MASK);
    bar.set_size_request(-1, BAR_HEIGHT);
    content.set_border_width(1);
    column_.pack_start(bar, Gtk::PACK_SHRINK);
    column_.pack_start(content);
    add(column_);
    property_has_toplevel_focus().signal_changed().connect(sigc::mem_fun(*this, &UiWindow::queue_draw));
    watch_edges();
}

// The window must be realized, since state and origin come from its GDK window. With the origin at
// (100, 50) and a size of 800 by 600, the point (102, 300) is (2, 250) in the window: row 1,
// column 0, thus LEFT.
UiWindowBorder UiWindow::border_at(Point on_screen) const {
    using enum UiWindowBorder;
    static constexpr UiWindowBorder ZONES[3][3] = {
        {TOP_LEFT, TOP, TOP_RIGHT}, {LEFT, NONE, RIGHT}, {BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT}};

    // A maximized window keeps its edges for the buttons and cells that reach them.
    if (!get_resizable() || (get_window()->get_state() & (Gdk::WINDOW_STATE_FULLSCREEN | Gdk::WINDOW_STATE_MAXIMIZED)))
        return NONE;
    int left = 0, top = 0;
    get_window()->get_origin(left, top);
    return ZONES[zone_of(int(on_screen.y) - top, get_allocated_height())]
                [zone_of(int(on_screen.x) - left, get_allocated_width())];
}

bool UiWindow::on_draw(const Canvas& cr) {
    const UiShape bounds = ui_bounds(*this);
    ui_fill(cr, bounds, UI_COLOR_BACKGROUND);
    if (bar.get_visible()) {
        ui_fill(cr, {0, 0, bounds.width, BAR_HEIGHT + 2}, ui_bar_color(ui_looks_focused(*this)));
        ui_window_draw_bar_shadow(cr, get_allocated_width(), BAR_HEIGHT + 2, ui_looks_focused(*this));
    }
    // The children go over the ground and the shadow, and the outline over the children.
    propagate_draw(column_, cr);
    ui_window_draw_outline(cr, *this);
    return false;
}

void UiWindow::set_hover_border(UiWindowBorder border) {
    static constexpr Gdk::CursorType CURSORS[] = {
        Gdk::TOP_LEFT_CORNER, Gdk::TOP_SIDE,           Gdk::TOP_RIGHT_CORNER, Gdk::LEFT_SIDE,
        Gdk::RIGHT_SIDE,      Gdk::BOTTOM_LEFT_CORNER, Gdk::BOTTOM_SIDE,      Gdk::BOTTOM_RIGHT_CORNER};
    if (std::exchange(hover_border_, border) == border)
        return;
    // NONE is 8 and `CURSORS` has places 0 to 7, so it must be handled before the lookup.
    if (border == UiWindowBorder::NONE)
        util_show_pointer(*this);
    else
        get_window()->set_cursor(Gdk::Cursor::create(get_display(), CURSORS[int(border)]));
}

void UiWindow::watch_edges() {
    edge_motion_.reset(gtk_event_controller_motion_new(GTK_WIDGET(gobj())));
    gtk_event_controller_set_propagation_phase(edge_motion_.get(), GTK_PHASE_CAPTURE);
    g_signal_connect_swapped(edge_motion_.get(), "motion", G_CALLBACK(+[](UiWindow* self) { self->on_edge_motion(); }),
                             this);

    edge_press_.reset(gtk_gesture_multi_press_new(GTK_WIDGET(gobj())));
    // 0 accepts every mouse button; the one pressed is passed on to the resize.
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(edge_press_.get()), 0);
    gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(edge_press_.get()), GTK_PHASE_CAPTURE);
    g_signal_connect(edge_press_.get(), "pressed",
                     G_CALLBACK(+[](GtkGesture* gesture, int, double, double, gpointer self) {
                         static_cast<UiWindow*>(self)->on_edge_press(gesture);
                     }),
                     this);
}

void UiWindow::on_edge_motion() {
    constexpr auto HELD = GDK_BUTTON1_MASK | GDK_BUTTON2_MASK | GDK_BUTTON3_MASK;
    // GTK hands out a copy of the event, which must be freed on every path.
    const std::unique_ptr<GdkEvent, decltype(&gdk_event_free)> event(gtk_get_current_event(), gdk_event_free);
    // While a button is held the cursor stays as it was, so a drag begun inside does not change it
    // at the edge.
    if (!event || event->type != GDK_MOTION_NOTIFY || ui_is_touch(event.get()) || (event->motion.state & HELD))
        return;
    set_hover_border(border_at({event->motion.x_root, event->motion.y_root}));
    // No button is down, so the last press is over even if its release never came, as when the window manager took
    // over a drag. Waiting for that release would leave the gesture blind to the next press.
    gtk_event_controller_reset(GTK_EVENT_CONTROLLER(edge_press_.get()));
}

// Claiming the press keeps it from the widget below, which would take a drag of the edge for its own.
void UiWindow::on_edge_press(GtkGesture* gesture) {
    const GdkEvent* event =
        gtk_gesture_get_last_event(gesture, gtk_gesture_single_get_current_sequence(GTK_GESTURE_SINGLE(gesture)));
    const UiWindowBorder border = event && event->type == GDK_BUTTON_PRESS && !ui_is_touch(event)
                                      ? border_at({event->button.x_root, event->button.y_root})
                                      : UiWindowBorder::NONE;
    if (border == UiWindowBorder::NONE) {
        gtk_gesture_set_state(gesture, GTK_EVENT_SEQUENCE_DENIED);
    } else {
        gtk_gesture_set_state(gesture, GTK_EVENT_SEQUENCE_CLAIMED);
        const GdkEventButton& press = event->button;
        // The cast relies on `UiWindowBorder` following the order of `Gdk::WindowEdge`. NONE has
        // no counterpart there and was turned away above.
        begin_resize_drag(Gdk::WindowEdge(border), int(press.button), int(press.x_root), int(press.y_root), press.time);
    }
}

bool UiWindow::on_window_state_event(GdkEventWindowState* event) {
    const bool maximized = event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED;
    // The two buttons share one place in the bar, so their visibility must flip together.
    bar.button_maximize.action.visible = !maximized;
    bar.button_unmaximize.action.visible = maximized;
    return Gtk::Window::on_window_state_event(event);
}

} // namespace koralu
