#include "ui/window.h"

#include "ui/packing.h"

namespace koralu {
namespace {

constexpr int BAR_HEIGHT = 60;
constexpr int BORDER_ZONE = 4;

// 0 at the near edge, 2 at the far one and 1 between them.
int zone_of(int position, int length) {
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
}

UiWindowBorder UiWindow::border_at(Point on_screen) const {
    using enum UiWindowBorder;
    static constexpr UiWindowBorder ZONES[3][3] = {
        {TOP_LEFT, TOP, TOP_RIGHT}, {LEFT, NONE, RIGHT}, {BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT}};

    if (!get_resizable() || (get_window()->get_state() & Gdk::WINDOW_STATE_FULLSCREEN))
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
    if (border == UiWindowBorder::NONE)
        util_show_pointer(*this);
    else
        get_window()->set_cursor(Gdk::Cursor::create(get_display(), CURSORS[int(border)]));
}

bool UiWindow::on_motion_notify_event(GdkEventMotion* event) {
    if (!ui_is_touch(reinterpret_cast<GdkEvent*>(event)))
        set_hover_border(border_at({event->x_root, event->y_root}));
    return false;
}

bool UiWindow::on_button_press_event(GdkEventButton* event) {
    const UiWindowBorder border = border_at({event->x_root, event->y_root});
    if (border != UiWindowBorder::NONE && !ui_is_touch(reinterpret_cast<GdkEvent*>(event)))
        begin_resize_drag(Gdk::WindowEdge(border), event->button, int(event->x_root), int(event->y_root), event->time);
    return false;
}

bool UiWindow::on_window_state_event(GdkEventWindowState* event) {
    const bool maximized = event->new_window_state & GDK_WINDOW_STATE_MAXIMIZED;
    bar.button_maximize.action.visible = !maximized;
    bar.button_unmaximize.action.visible = maximized;
    return Gtk::Window::on_window_state_event(event);
}

} // namespace koralu
