/*
 * Wraps, measures and draws text on a cairo canvas. break_lines places the words, and the
 * functions for extent, drawing, background and height each run it afresh, so their results agree
 * only while the canvas keeps the same font and the caller passes the same text and wrap. Text
 * goes through drawable both when it is measured and when it is shown, so a width matches what
 * appears. in_two_lines needs no canvas and measures through the function it is given.
 */
#include "draw/text.h"

#include "base/text.h"
#include "draw/shapes.h"

#include <cmath>

namespace koralu {
namespace {

// One pixel is enough, since measuring paints nothing. The context keeps its own reference to the
// surface, so the surface survives this function.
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
        // The mask catches the last two code points of every plane: U+1FFFE and U+1FFFF both give
        // 0xFFFE. These and U+FDD0 to U+FDEF are dropped with nothing in their place.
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
    // Where the ink begins and ends, which a glyph's bearing can put before the pen or past its advance.
    double ink_left = 0;
    double ink_right = 0;
    std::vector<Word> words = {};
};

// The result has at least one line, even for empty text, and callers rely on that when they take
// the last one. With a width of 100, a gap of 5 and words of 40, 50 and 30, the second word ends
// at 45 + 50 = 95 and stays, while the third would end at 130 and begins a line. A word that would
// end exactly at the limit also moves down.
std::vector<Line> break_lines(const Canvas& cr, const std::string& text, const TextWrap& wrap) {
    const double gap = text_extents(cr, " ").x_advance;
    const double capital = text_extents(cr, "A").height;

    std::vector<Line> lines{{.baseline = capital}};
    double pen = 0;
    for (WrapWord& word : wrap_words(text)) {
        const Cairo::TextExtents ink = text_extents(cr, word.text);
        Line* line = &lines.back();
        // A word wider than the whole line stays on the one where it begins, or that line would be left blank.
        if (word.begins_line || (!line->words.empty() && pen + ink.x_advance >= wrap.max_width)) {
            // The old line's baseline is read before the vector grows, which may move the lines,
            // and the pointer is then renewed. With capitals 10 high the baselines are 10, 30, 50.
            line = &lines.emplace_back(Line{.baseline = line->baseline + 2 * capital});
            pen = 0;
        }
        // An empty word may have opened a line just above, but it takes no room and moves no pen.
        if (word.text.empty())
            continue;
        if (line->words.empty())
            line->ink_left = line->ink_right = ink.x_bearing;
        line->ink_left = std::min(line->ink_left, pen + ink.x_bearing);
        line->ink_right = std::max(line->ink_right, pen + ink.x_bearing + ink.width);
        // The gap is added to the pen only, so a line's width has no trailing space.
        line->width = pen + ink.x_advance;
        line->words.push_back({std::move(word.text), pen});
        pen += ink.x_advance + gap;
    }
    return lines;
}

} // namespace

std::vector<WrapWord> wrap_words(const std::string& text) {
    std::vector<WrapWord> words;
    // The first piece between two spaces continues the line, and each later piece begins one: "a
    // b\nc" gives a and b without the mark and c with it.
    for (const std::string& between_spaces : string_split(text, ' ')) {
        bool after_break = false;
        for (std::string& word : string_split(between_spaces, '\n'))
            words.push_back({std::move(word), std::exchange(after_break, true)});
    }
    return words;
}

std::vector<std::string> in_two_lines(const std::string& text, const Advance& advance) {
    std::vector<std::string> words;
    for (WrapWord& word : wrap_words(text))
        if (!word.text.empty())
            words.push_back(std::move(word.text));
    // Text without any word ends here too.
    if (words.size() < 2)
        return {};
    std::vector<double> widths(words.size());
    std::ranges::transform(words, widths.begin(), advance);
    const double gap = advance(" ");
    // The second line's width at each break, from the last one back.
    std::vector<double> second(words.size());
    second.back() = widths.back();
    // Runs down to index 1; index 0 stays unused because the first line has at least one word.
    // Widths 30, 20, 40 with a gap of 5 give 40 at index 2 and 65 at index 1.
    for (std::size_t cut = words.size() - 1; cut-- > 1;)
        second[cut] = widths[cut] + gap + second[cut + 1];

    std::size_t best = 1;
    double first = 0, narrowest = INFINITY;
    for (std::size_t cut = 1; cut < words.size(); ++cut) {
        first = cut == 1 ? widths[0] : first + gap + widths[cut - 1];
        // With those widths, break 1 gives max(30, 65) = 65 and break 2 gives max(55, 40) = 55, so
        // break 2 wins. On a tie the earlier break stays.
        if (const double wider = std::max(first, second[cut]); wider < narrowest)
            narrowest = wider, best = cut;
    }
    return {string_join(std::span(words).first(best), " "), string_join(std::span(words).subspan(best), " ")};
}

TextBlock multi_line_text_extent(const Canvas& cr, const std::string& text, const TextWrap& wrap) {
    // A line of width 50 whose ink runs from -2 to 53 needs 55. Lines without words add to the
    // height but not to the width.
    const std::vector<Line> lines = break_lines(cr, text, wrap);
    double width = 0;
    for (const Line& line : lines)
        if (!line.words.empty())
            width = std::max(width, std::max(line.width, line.ink_right) - std::min(0.0, line.ink_left));
    return {width, lines.back().baseline + font_extents(cr).descent};
}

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
    // Showing text leaves a current point, from which a later shape could draw a stray line. This
    // clears the whole path, so a traced background has to be filled before the text is drawn.
    cr->begin_new_path();
}

Point ui_snap_to_pixel(const Canvas& cr, Point point) {
    // Rounding happens in device space, so it holds under any scale: at a scale of 2, 10.3 becomes
    // 20.6, then 21, then 10.5.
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
    // With an ascent of 12, a descent of 3, a padding of 4 and a baseline at 20, the box runs from
    // 7 to 27, which is the descent and the padding below the baseline.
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
