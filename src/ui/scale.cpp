/*
 * Paints a slider with its value at the right end, while GTK keeps the range and handles the
 * input. The knob is drawn where GTK has its invisible slider, so what is seen and what can be
 * grabbed agree.
 */
#include "ui/scale.h"

#include "base/text.h"
#include "ui/wheel.h"

#include <cmath>

namespace koralu {
namespace {

// The style sheet keeps the knob out of this room.
constexpr int VALUE_WIDTH = 30;

} // namespace

UiHScale::UiHScale(const UiRange& range)
    : Gtk::Scale(Gtk::Adjustment::create(range.lower, range.lower, range.upper, range.step, range.page)) {
    ui_add_style(*this, "ui-bare");
    ui_add_style(*this, "ui-scale");
    ui_leave_wheel_to_page(*this);
    set_draw_value(false);
    set_digits(range.step == std::floor(range.step) ? 0 : 1);
    // Rounds the value itself as it is shown: a drag to 3.4 gives 3 with a step of 1, but stays
    // 3.4 with a step of 0.5.
    set_round_digits(get_digits());
    signal_value_changed().connect([this] { queue_draw(); });
}

double UiHScale::knob_x() const {
    int start = 0, end = 0;
    get_slider_range(start, end);
    return (start + end) / 2.0;
}

bool UiHScale::on_draw(const Canvas& cr) {
    const UiShape bounds = ui_bounds(*this);
    const Point start{0, bounds.height / 2};
    const Point knob{knob_x(), start.y};
    const double radius = has_focus() ? 7 : 5;
    const Color faded = Color::grey(0.7);
    const Color filled = is_sensitive() ? UI_COLOR_ACCENT_DARK : faded;
    // The sheet pads the right side by 37, these 30 and 7 more for the radius of the focused knob.
    ui_line(cr, start, {bounds.width - VALUE_WIDTH, start.y}, is_sensitive() ? Color::grey(0.4) : faded);
    ui_line(cr, start, knob, filled, 2);
    // An empty rectangle inset by -7 grows to 14 by 14, and corners of 7 make it a circle around
    // the knob's centre.
    ui_fill(cr, UiShape{knob.x, knob.y, 0, 0}.inset(-radius, radius), filled);

    // Adding zero turns the "-0" of a value rounded from below into "0".
    const std::string value = string_printf("%.*f", get_digits(), get_value() + 0.0);
    ui_font().set_on(cr);
    ui_text_color(is_sensitive()).set_on(cr);
    show_text_at(cr, {bounds.width - text_extents(cr, value).width - 1, ui_centered_baseline(cr, bounds.height)},
                 value);
    return true;
}

} // namespace koralu
