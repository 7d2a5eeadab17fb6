/*
 * Paints a window's title bar and turns pointer events on it into button actions, window moves and
 * double-click maximizing. Presses, releases and ordinary motion go through `hover`, which finds
 * the button under the pointer; painting then reads that button and the pressed flag. A press on
 * the bare bar just remembers its place, and later motion starts the move from there. A release
 * triggers the hovered button unless its press began on the bare bar. The free functions at the
 * end draw the window's shadow and outline and tell how focused it looks.
 */
#include "ui/window-bar.h"

#include "base/i18n.h"

namespace koralu {

// The buttons are made in the initializer list, so `buttons_` and the actions must stay declared
// before the references to them. Places count from the right edge: close spans 51 to 6, while
// maximize and restore share 80 to 54, so just one of those two may be visible.
UiWindowBar::UiWindowBar(Gtk::Window& window)
    : window_(window), minimize_(_("Minimize")), maximize_(_("Maximize")), unmaximize_(_("Restore")),
      close_(_("Close")), button_minimize(add_button(minimize_, "minimize", {109, 0, 26, 20}, true)),
      button_maximize(add_button(maximize_, "maximize", {80, 0, 26, 20}, true)),
      button_unmaximize(add_button(unmaximize_, "unmaximize", {80, 0, 26, 20}, true)),
      button_close(add_button(close_, "close", {51, 0, 45, 20}, true)) {
    add_events(Gdk::POINTER_MOTION_MASK | Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::LEAVE_NOTIFY_MASK);
    unmaximize_.visible = false;
    minimize_.activate.connect([this] { window_.iconify(); });
    maximize_.activate.connect([this] { window_.maximize(); });
    unmaximize_.activate.connect([this] { window_.unmaximize(); });

    const auto resize = sigc::mem_fun(*this, &UiWindowBar::queue_resize);
    for (auto* changed : {&draw_title.changed, &title_x.changed, &title_y.changed, &font_size.changed})
        changed->connect(resize);
    window.property_title().signal_changed().connect(resize);
    window.property_has_toplevel_focus().signal_changed().connect(sigc::mem_fun(*this, &UiWindowBar::focus_out));
}

UiWindowBarBarButton& UiWindowBar::add_button(UiAction& action, const std::string& icon_name, Rect area,
                                              bool right_aligned) {
    for (int* side : {&area.width, &area.height})
        if (*side <= 0)
            *side = DEFAULT_BUTTON_SIZE;
    for (auto* state : {&action.sensitive, &action.visible, &action.important})
        state->changed.connect(sigc::mem_fun(*this, &UiWindowBar::queue_draw));
    // A list does not move its elements, so the returned reference and `hovered_` stay valid as
    // buttons are added.
    return buttons_.emplace_back(UiWindowBarBarButton{action, ui_icon(icon_name), area, right_aligned});
}

Rect UiWindowBar::area_of(const UiWindowBarBarButton& button) const {
    Rect area = button.area;
    if (button.right_aligned)
        area.x = get_allocated_width() - area.x;
    return area;
}

void UiWindowBar::focus_out() {
    // A pending move is kept, since a drag may leave the bar before it has gone far enough to
    // begin.
    hovered_ = nullptr;
    pressed_ = false;
    set_tooltip_text("");
    queue_draw();
}

// A title at the left, as in a dialog, must end before the buttons begin.
void UiWindowBar::get_preferred_width_vfunc(int& least, int& natural) const {
    least = button_minimize.area.x;
    // At `title_x` 10 a title 120 wide needs 109 + 10 + 120 + 8 = 247. A centred title adds
    // nothing.
    if (draw_title() && title_x() >= 0)
        least += title_x() + ui_text_width(ui_font(font_size()), window_.get_title()) + 8;
    natural = least;
}

Color UiWindowBar::fill_of(const UiWindowBarBarButton& button) const {
    const bool focused = ui_looks_focused(window_);
    const bool lit = &button == hovered_ && button.action.sensitive();
    if (&button == &button_close) {
        if (!focused)
            return Color::grey(0.85);
        return !lit ? Color{0.7804, 0.3137, 0.3137} : pressed_ ? Color{0.6, 0.24, 0.24} : Color{0.88, 0.26, 0.26};
    }
    if (lit)
        return Color::grey(0, pressed_ ? 0.5 : 0.3);
    return button.action.important() && focused ? UI_COLOR_SECONDARY : Color::transparent();
}

bool UiWindowBar::on_draw(const Canvas& cr) {
    const UiShape bounds = ui_bounds(*this);
    const bool focused = ui_looks_focused(window_);
    ui_fill(cr, bounds, ui_bar_color(focused));
    for (const auto& button : buttons_) {
        if (!button.action.visible())
            continue;
        const Rect area = area_of(button);
        const UiShape shape{double(area.x), double(area.y), double(area.width), double(area.height)};
        ui_fill(cr, shape, fill_of(button));
        paint_pixbuf(cr, button.icon, {shape.x, shape.y}, ui_picture_alpha(button.action.sensitive));
    }
    if (draw_title()) {
        const std::string title = window_.get_title();
        Color::grey(focused ? 1 : 0.8).set_on(cr);
        ui_font(font_size()).set_on(cr);
        show_text_at(cr,
                     {title_x() < 0 ? ui_centered_x(cr, title, bounds.width) : title_x(),
                      title_y() < 0 ? ui_centered_baseline(cr, bounds.height) : title_y()},
                     title);
    }
    return false;
}

void UiWindowBar::hover(Point point) {
    const auto hit = std::ranges::find_if(buttons_, [&](const UiWindowBarBarButton& button) {
        Rect area = area_of(button);
        ++area.height;
        return button.action.visible() && area.contains(point);
    });
    const UiWindowBarBarButton* button = hit == buttons_.end() ? nullptr : &*hit;
    // Motion events are frequent, so the tooltip and the redraw wait for a real change of button.
    if (std::exchange(hovered_, button) != button) {
        set_tooltip_text(button ? button->action.tooltip_text() : "");
        queue_draw();
    }
}

// The move begins only once the pointer does, or the window manager would swallow half of a double click.
bool UiWindowBar::on_motion_notify_event(GdkEventMotion* event) {
    // With no pending move, or with the button up, motion just hovers. Otherwise 2 pixels are
    // tolerated: (2, 0) from the press still counts as a click, while (2, 1) is about 2.24 away
    // and starts the move.
    if (!move_from_ || !(event->state & GDK_BUTTON1_MASK)) {
        hover({event->x, event->y});
    } else if (std::hypot(event->x_root - move_from_->x, event->y_root - move_from_->y) > 2) {
        window_.begin_move_drag(GDK_BUTTON_PRIMARY, int(move_from_->x), int(move_from_->y), event->time);
        move_from_.reset();
    }
    return false;
}

bool UiWindowBar::on_leave_notify_event(GdkEventCrossing*) {
    focus_out();
    return false;
}

// A tap comes without any motion, so the press and the release each look for their button.
bool UiWindowBar::on_button_press_event(GdkEventButton* event) {
    hover({event->x, event->y});
    // `hover` redraws only when the button changes, but `pressed_` alters the fill as well.
    queue_draw();
    // GDK sends a plain press before the double-click event, and that press sets this. Clearing it
    // here keeps the double click from also starting a move.
    move_from_.reset();
    pressed_background_ = !hovered_;
    if (hovered_) {
        // An insensitive button still swallows the press, so a click on it neither moves nor
        // maximizes the window.
        pressed_ = hovered_->action.sensitive;
        return true;
    }
    // A press on the main window's edges never gets here: the window starts a resize instead.
    if (event->type == GDK_2BUTTON_PRESS) {
        if (maximize_.visible())
            maximize_.trigger();
        else if (unmaximize_.visible())
            unmaximize_.trigger();
    } else if (!ui_is_touch(reinterpret_cast<GdkEvent*>(event))) {
        move_from_ = Point{event->x_root, event->y_root};
    }
    return false;
}

bool UiWindowBar::on_button_release_event(GdkEventButton* event) {
    hover({event->x, event->y});
    queue_draw();
    move_from_.reset();
    pressed_ = false;
    // Nothing follows the action, which may well destroy the window.
    if (!std::exchange(pressed_background_, false) && hovered_)
        hovered_->action.trigger();
    return true;
}

void ui_window_draw_bar_shadow(const Canvas& cr, int width, int y, bool focused) {
    const auto line = [&](int below, const Color& color) {
        ui_line(cr, {0, double(y + below)}, {double(width), double(y + below)}, color, focused ? 1 : 2);
    };
    if (!focused)
        return line(0, Color::grey(0.9));
    // The opacity falls from 0.24 through 0.16 to 0.08 over three rows.
    for (int below = 0; below < 3; ++below)
        line(below, Color::grey(0.3, 0.24 - 0.08 * below));
}

void ui_window_draw_outline(const Canvas& cr, const Gtk::Window& window) {
    const bool focused = ui_looks_focused(window);
    ui_stroke(cr, ui_bounds(window), Color::grey(focused ? 0.5 : 0.92), focused ? 1 : 2);
}

bool ui_looks_focused(const Gtk::Window& window) {
    GtkWidget* grabber = gtk_grab_get_current();
    // A window with the focus, or a grab that is not a menu's, needs no further look. The check is
    // false for a null grabber too.
    if (window.has_toplevel_focus() || !GTK_IS_MENU(grabber))
        return window.has_toplevel_focus();
    GtkWidget* owner = gtk_menu_get_attach_widget(GTK_MENU(grabber));
    // A menu attached to no widget counts for whichever window asks.
    return !owner || gtk_widget_get_toplevel(owner) == GTK_WIDGET(window.gobj());
}

bool ui_is_touch(const GdkEvent* event) {
    // The source device is the physical one; the event's own device may be the shared pointer,
    // which would hide a touchscreen.
    GdkDevice* device = gdk_event_get_source_device(event);
    return device && gdk_device_get_source(device) == GDK_SOURCE_TOUCHSCREEN;
}

} // namespace koralu
