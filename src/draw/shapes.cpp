/*
 * Offers outlines and ready-painted fills. The two outline functions only add to the current path
 * and leave filling or stroking to the caller. The other two paint at once: they change the
 * canvas's source, and their fill takes in and clears any path already there.
 */
#include "draw/shapes.h"

#include <numbers>

namespace koralu {

void util_draw_round_rect(const Canvas& cr, double x, double y, double width, double height, double radius) {
    using std::numbers::pi;
    if (radius < 1) {
        cr->rectangle(x, y, width, height);
        return;
    }
    const double left = x + radius, right = x + width - radius, top = y + radius, bottom = y + height - radius;
    // Starts a new figure, or cairo would join the first arc to an earlier path. Cairo draws the
    // straight sides between the arcs, and the last arc ends back at this point.
    cr->move_to(x, bottom);
    cr->arc(left, top, radius, pi, 1.5 * pi);
    cr->arc(right, top, radius, 1.5 * pi, 2 * pi);
    cr->arc(right, bottom, radius, 0, 0.5 * pi);
    cr->arc(left, bottom, radius, 0.5 * pi, pi);
}

void trace_folder(const Canvas& cr, double x, double y, double width, double height, double tab, double tab_right,
                  double radius) {
    using std::numbers::pi;
    radius = std::min(radius, tab); // A larger one would double back where the tab meets the body.
    // Runs anticlockwise from the left side, along the bottom and up to the tab, hence the
    // negative arcs.
    cr->move_to(x, y + radius);
    cr->line_to(x, y + height);
    cr->line_to(x + width, y + height);
    cr->line_to(x + width, y + tab);
    cr->line_to(tab_right, y + tab);
    cr->arc_negative(tab_right - radius, y + radius, radius, 0, 1.5 * pi);
    cr->arc_negative(x + radius, y + radius, radius, 1.5 * pi, pi);
    cr->close_path();
}

void util_draw_gradient_rectangle(const Canvas& cr, double x, double y, double width, double height, const Color& color,
                                  double top_factor, double bottom_factor, double alpha_factor) {
    const auto gradient = Cairo::LinearGradient::create(0, 0, 0, height);
    // A factor above 1 lightens: grey 0.5 with 1.2 becomes 0.6.
    for (const auto& [offset, factor] : {std::pair{0, top_factor}, {1, bottom_factor}}) {
        const Color stop = color.with_factor(factor).with_alpha_factor(alpha_factor);
        gradient->add_color_stop_rgba(offset, stop.r, stop.g, stop.b, stop.a); // Cairo limits each to 1.
    }
    cr->set_source(gradient);
    cr->rectangle(x, y, width, height);
    cr->fill();
}

void util_draw_checkerboard(const Canvas& cr, double x, double y, int width, int height, int size) {
    Color::grey(0.98).set_on(cr);
    cr->rectangle(x, y, width, height);
    cr->fill();
    Color::grey(0.85).set_on(cr);
    // `size` must be at least 1, as the loops advance by it. Column plus row decides the shade, so
    // the top left square is dark. At width 20 and size 8, the columns start at 0, 8 and 16, and
    // the last reaches 24.
    for (int left = 0; left < width; left += size)
        for (int top = 0; top < height; top += size)
            if ((left + top) / size % 2 == 0)
                cr->rectangle(x + left, y + top, size, size);
    cr->fill();
}

} // namespace koralu
