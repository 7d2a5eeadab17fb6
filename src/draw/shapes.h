// Shapes that cells, the bar and the widgets share.
#pragma once

#include "draw/color.h"

namespace koralu {

// Adds a rounded rectangle to the path; below a radius of 1, a plain one.
void util_draw_round_rect(const Canvas& cr, double x, double y, double width, double height, double radius);

// Adds a folder to the path: a rectangle whose top edge is `tab` lower to the right of `tab_right`. The tab's two
// upper corners are rounded.
void trace_folder(const Canvas& cr, double x, double y, double width, double height, double tab, double tab_right,
                  double radius);

// Fills with a vertical gradient of one colour. The gradient runs from 0 to `height`, wherever the rectangle is.
void util_draw_gradient_rectangle(const Canvas& cr, double x, double y, double width, double height, const Color& color,
                                  double top_factor, double bottom_factor, double alpha_factor);

// What shows through a colour that is not opaque. The last squares are drawn whole.
void util_draw_checkerboard(const Canvas& cr, double x, double y, int width, int height, int size);

} // namespace koralu
