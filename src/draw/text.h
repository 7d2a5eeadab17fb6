// Measuring and drawing text, on one line or wrapped.
#pragma once

#include "draw/canvas.h"
#include "draw/geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace koralu {

// A face at a size in pixels.
struct Font {
    FontFace face;
    double size = 0;

    void set_on(const Canvas& cr) const;
    // Measured without a canvas at hand.
    Cairo::FontExtents extents() const;
    Cairo::TextExtents extents(const std::string& text) const;
};

// These use the canvas's font, and bear text that is not UTF-8, which would put cairo in an error state for good.
Cairo::FontExtents font_extents(const Canvas& cr);
Cairo::TextExtents text_extents(const Canvas& cr, const std::string& text);
// `origin` is the left end of the baseline; it is snapped to a whole device pixel.
void show_text_at(const Canvas& cr, Point origin, const std::string& text);

Point ui_snap_to_pixel(const Canvas& cr, Point point);

// Wrapped lines advance by twice the height of a capital.
struct TextWrap {
    double max_width = 0;
};

// Wrapping breaks a text at its spaces and line breaks, and nowhere else; what lies between them is a word. After a
// line break a word begins a line, even an empty one, which leaves that line blank.
struct WrapWord {
    std::string text;
    bool begins_line = false;
};
std::vector<WrapWord> wrap_words(const std::string& text);

// The width of a text on one line, as the pen advances over it.
using Advance = std::function<double(const std::string&)>;

// A text of several words as two lines, broken where the wider of them is the narrowest, so that they can be drawn
// the largest; nothing for a single word. A line is as wide as its words and the spaces between them, so each word is
// measured once, and a space once, however many breaks are weighed.
std::vector<std::string> in_two_lines(const std::string& text, const Advance& advance);

// The room that wrapped text takes: its widest line, with the ink that strays beyond the pen, and the height from the
// top to the lowest descent of its last line.
struct TextBlock {
    double width = 0;
    double height = 0;
};
TextBlock multi_line_text_extent(const Canvas& cr, const std::string& text, const TextWrap& wrap);

// Text that does not fit runs on below, and a word wider than the line runs past it on a line of its own.
void ui_label_draw_multi_line_text(const Canvas& cr, const std::string& text, Point top_left, const TextWrap& wrap);
// Adds a rounded box behind each of those lines to the path.
void trace_multi_line_background(const Canvas& cr, const std::string& text, Point top_left, const TextWrap& wrap,
                                 double padding);
// From the top to the last baseline.
double multi_line_text_height(const Canvas& cr, const std::string& text, const TextWrap& wrap);

} // namespace koralu
