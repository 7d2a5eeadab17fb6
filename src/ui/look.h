// What all the widgets share: the palette, the faces, the icons and a few strokes.
#pragma once

#include "draw/color.h"
#include "draw/images.h"
#include "draw/text.h"

#include <gtkmm/widget.h>

namespace koralu {

inline constexpr Color UI_COLOR_PRIMARY{0, 0.58824, 0.53333};
inline constexpr Color UI_COLOR_PRIMARY_DARK{0, 0.5373, 0.4824};
inline constexpr Color UI_COLOR_PRIMARY_DARKER{0, 0.4745, 0.4196};
inline constexpr Color UI_COLOR_ACCENT_DARK{0, 0.58824, 0.53333};
inline constexpr Color UI_COLOR_ACCENT_CLEAR{0.69804, 0.87451, 0.85882};
inline constexpr Color UI_COLOR_SECONDARY{0.56471, 0.79216, 0.97647};

inline constexpr Color UI_COLOR_BACKGROUND = Color::grey(0.98);
inline constexpr Color UI_COLOR_TEXT = Color::grey(0.2);
inline constexpr Color UI_COLOR_FADED_TEXT = Color::grey(0, 0.26);
inline constexpr Color UI_COLOR_FOCUS_MARK = Color::grey(0.8);

constexpr Color ui_text_color(bool sensitive, const Color& color = UI_COLOR_TEXT) {
    return sensitive ? color : UI_COLOR_FADED_TEXT;
}
constexpr double ui_picture_alpha(bool sensitive) {
    return sensitive ? 1 : 0.5;
}

// Open Sans, in "Light", "Regular" or "Semibold".
Font ui_font(double size = 13, const std::string& style = "Regular");
// The room that the text takes, in whole pixels.
int ui_text_width(const Font& font, const std::string& text);
// The picture icons/ui/<name>.png, read once. Null if it is missing.
Pixbuf ui_icon(const std::string& name);

// These two measure with the canvas's font.
double ui_centered_x(const Canvas& cr, const std::string& text, double width);
double ui_centered_baseline(const Canvas& cr, double height);

// A rectangle that need not lie on whole pixels.
struct UiShape {
    double x, y, width, height;
    double radius = 0;

    constexpr UiShape inset(double by, double corner = 0) const {
        return {x + by, y + by, width - 2 * by, height - 2 * by, corner};
    }
};

// The whole widget, in the coordinates that it draws in.
UiShape ui_bounds(const Gtk::Widget& widget);
void ui_fill(const Canvas& cr, const UiShape& shape, const Color& color);
void ui_stroke(const Canvas& cr, const UiShape& shape, const Color& color, double line_width = 1);
void ui_line(const Canvas& cr, Point from, Point to, const Color& color, double line_width = 1);
void ui_paint_centered(const Canvas& cr, const Pixbuf& pixbuf, const UiShape& area, double alpha = 1);

// Whether the keyboard is at the widget or at a part of it, in a window that is being worked by keyboard: GTK shows
// where the focus is once a key has moved it.
bool ui_has_keyboard_focus(const Gtk::Widget& widget);
// Rings `shape` while the widget has that focus, in the accent colour with a light line inside, which shows on any
// body or swatch. The other states keep their own look.
void ui_draw_keyboard_focus(const Canvas& cr, const Gtk::Widget& widget, const UiShape& shape);

// Lets a widget draw this far outside its allocation. Call it at the end of `on_size_allocate`.
void ui_widen_clip(Gtk::Widget& widget, int by);

// Gives the widget a class of the style sheet that keeps the system's theme out of our widgets.
void ui_add_style(Gtk::Widget& widget, const char* name);

// A GTK widget that keeps its behaviour but is measured by what we draw. A size request can only enlarge it, so no
// translation is ever cut short.
template <class Base> class UiMeasured : public Base {
protected:
    UiMeasured() { ui_add_style(*this, "ui-bare"); }

    virtual Size measure() const = 0;

    Gtk::SizeRequestMode get_request_mode_vfunc() const override { return Gtk::SIZE_REQUEST_CONSTANT_SIZE; }
    void get_preferred_width_vfunc(int& least, int& natural) const override { least = natural = measure().width; }
    void get_preferred_height_vfunc(int& least, int& natural) const override { least = natural = measure().height; }
    void get_preferred_width_for_height_vfunc(int, int& least, int& natural) const override {
        get_preferred_width_vfunc(least, natural);
    }
    void get_preferred_height_for_width_vfunc(int, int& least, int& natural) const override {
        get_preferred_height_vfunc(least, natural);
    }
};

} // namespace koralu
