#include "draw/text.h"

#include "base/text.h"
#include "draw/shapes.h"

#include <cmath>

namespace koralu {
namespace {

Canvas scratch_canvas(const Font& font) {
    const Canvas cr = Cairo::Context::create(Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, 1, 1));
    font.set_on(cr);
    return cr;
}

// Cairo also refuses the non-characters, which GLib lets through. A control character, such as a line break on a
// line that cannot break, has no glyph and would show as a box: it stands as a space.
std::string drawable(const std::string& text) {
    const std::string valid = string_make_valid(text);
    std::string result;
    for (const char* at = valid.c_str(); *at; at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        if (g_unichar_iscntrl(character))
            result += ' ';
        else if ((character & 0xFFFE) != 0xFFFE && (character < 0xFDD0 || character > 0xFDEF))
            result.append(at, g_utf8_next_char(at) - at);
    }
    return result;
}

struct Line {
    struct Word {
        std::string text;
        double x;
    };

    double baseline = 0;
    double width = 0;
    std::vector<Word> words = {};
};

std::vector<Line> break_lines(const Canvas& cr, const std::string& text, const TextWrap& wrap) {
    const double gap = text_extents(cr, " ").x_advance;
    const double capital = text_extents(cr, "A").height;

    std::vector<Line> lines{{.baseline = capital}};
    double pen = 0;
    for (const std::string& word : string_split(text, ' ')) {
        bool after_newline = false;
        for (std::string& piece : string_split(word, '\n')) {
            const double width = text_extents(cr, piece).x_advance;
            if (std::exchange(after_newline, true) || pen + width >= wrap.max_width) {
                lines.push_back({.baseline = lines.back().baseline + 2 * capital});
                pen = 0;
            }
            if (!piece.empty()) {
                lines.back().words.push_back({std::move(piece), pen});
                lines.back().width = pen + width;
                pen += width + gap;
            }
        }
    }
    return lines;
}

} // namespace

void Font::set_on(const Canvas& cr) const {
    cr->set_font_face(face);
    // FreeType fails on sizes far beyond any screen, and cairo on a size of nothing.
    cr->set_font_size(std::clamp(size, 0.01, 4000.0));
}

Cairo::FontExtents Font::extents() const {
    return font_extents(scratch_canvas(*this));
}

Cairo::TextExtents Font::extents(const std::string& text) const {
    return text_extents(scratch_canvas(*this), text);
}

Cairo::FontExtents font_extents(const Canvas& cr) {
    Cairo::FontExtents extents;
    cr->get_font_extents(extents);
    return extents;
}

Cairo::TextExtents text_extents(const Canvas& cr, const std::string& text) {
    Cairo::TextExtents extents;
    cr->get_text_extents(drawable(text), extents);
    return extents;
}

void show_text_at(const Canvas& cr, Point origin, const std::string& text) {
    const auto [x, y] = ui_snap_to_pixel(cr, origin);
    cr->move_to(x, y);
    cr->show_text(drawable(text));
    cr->begin_new_path();
}

Point ui_snap_to_pixel(const Canvas& cr, Point point) {
    cr->user_to_device(point.x, point.y);
    point = {std::round(point.x), std::round(point.y)};
    cr->device_to_user(point.x, point.y);
    return point;
}

void ui_label_draw_multi_line_text(const Canvas& cr, const std::string& text, Point top_left, const TextWrap& wrap) {
    for (const Line& line : break_lines(cr, text, wrap))
        for (const Line::Word& word : line.words)
            show_text_at(cr, {top_left.x + word.x, top_left.y + line.baseline}, word.text);
}

void trace_multi_line_background(const Canvas& cr, const std::string& text, Point top_left, const TextWrap& wrap,
                                 double padding) {
    const Cairo::FontExtents font = font_extents(cr);
    for (const Line& line : break_lines(cr, text, wrap))
        if (!line.words.empty())
            util_draw_round_rect(cr, top_left.x - 2 * padding,
                                 top_left.y + line.baseline - font.ascent + font.descent - padding,
                                 line.width + 4 * padding, font.ascent + 2 * padding, padding);
}

double multi_line_text_height(const Canvas& cr, const std::string& text, const TextWrap& wrap) {
    return break_lines(cr, text, wrap).back().baseline;
}

} // namespace koralu
