// The strip at the top of a window: its title, its buttons, and the handle by which it is moved.
#pragma once

#include "ui/action.h"
#include "ui/look.h"

#include <gtkmm/drawingarea.h>
#include <gtkmm/window.h>

#include <list>

namespace koralu {

struct UiWindowBarBarButton {
    UiAction& action;
    Pixbuf icon;
    Rect area;
    bool right_aligned; // Then `area.x` is how far its left edge lies from the bar's right edge.
};

class UiWindowBar : public Gtk::DrawingArea {
public:
    static constexpr int DEFAULT_BUTTON_SIZE = 22;

    explicit UiWindowBar(Gtk::Window& window);

    // A side of `area` that is not above 0 is the default size. The bar follows the action's changes by itself.
    UiWindowBarBarButton& add_button(UiAction& action, const std::string& icon_name, Rect area,
                                     bool right_aligned = false);
    // Where a button lies in the bar.
    Rect area_of(const UiWindowBarBarButton& button) const;
    // Forgets the hovered and the pressed button.
    void focus_out();

    Property<bool> draw_title = true;
    Property<int> title_x = -1; // Centred while negative, like the baseline `title_y`.
    Property<int> title_y = -1;
    Property<int> font_size = 13;

private:
    Gtk::Window& window_;
    std::list<UiWindowBarBarButton> buttons_;
    UiAction minimize_, maximize_, unmaximize_, close_;

public:
    UiWindowBarBarButton& button_minimize;
    UiWindowBarBarButton& button_maximize;
    UiWindowBarBarButton& button_unmaximize;
    UiWindowBarBarButton& button_close; // The owner decides what closing does.

private:
    void get_preferred_width_vfunc(int& least, int& natural) const override;
    bool on_draw(const Canvas& cr) override;
    bool on_motion_notify_event(GdkEventMotion* event) override;
    bool on_leave_notify_event(GdkEventCrossing* event) override;
    bool on_button_press_event(GdkEventButton* event) override;
    bool on_button_release_event(GdkEventButton* event) override;

    void hover(Point point);
    Color fill_of(const UiWindowBarBarButton& button) const;

    const UiWindowBarBarButton* hovered_ = nullptr;
    bool pressed_ = false;
    bool pressed_background_ = false;
    std::optional<Point> move_from_; // On the screen.
};

constexpr Color ui_bar_color(bool focused) {
    return focused ? UI_COLOR_PRIMARY : Color::grey(0.92);
}
void ui_window_draw_bar_shadow(const Canvas& cr, int width, int y, bool focused);
void ui_window_draw_outline(const Canvas& cr, const Gtk::Window& window);
// A pop-up menu takes the keyboard from its window, which should not go grey for that.
bool ui_looks_focused(const Gtk::Window& window);
bool ui_is_touch(const GdkEvent* event);

} // namespace koralu
