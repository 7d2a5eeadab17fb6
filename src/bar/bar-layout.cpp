/*
 * Measures each token of a message once, into a box with a fixed place in one long row, and then
 * paints that row as often as asked. The constructor does all the measuring; drawing and the
 * offset calculations only read the boxes. Box positions are counted along the row, and the scroll
 * offset is subtracted only while painting. The bar on screen and the exported image share one
 * painting routine, but only the bar gets a clip, a ground and a border.
 */
#include "bar/bar-layout.h"

#include "base/text.h"
#include "draw/fonts.h"

#include <cmath>

namespace koralu {
namespace {

constexpr Color BACKGROUND = Color::rgb(0xFAFAFA);
constexpr Color BORDER = Color::rgb(0xE0E0E0);
constexpr Color READING = Color::rgb(0x7986CB);
constexpr Color TEXT_ON_READING = Color::rgb(0xFAFAFA);
constexpr Color NOTE_SAVED = Color::rgb(0xFFD54F);

constexpr int WIDEST_IMAGE = 32'767; // The most that cairo can make.

} // namespace

// The font size is held to its range before it is scaled, so the range applies to the style's own
// pixels. The spacing is worked out from `font`, which must therefore stay declared before it.
BarFormat::BarFormat(const PageStyle& style, Size bar_size, double scale)
    : size(bar_size), font{fonts_get_face(style.bar_font_family, style.bar_font_style),
                           style_range::FONT_SIZE.hold(style.bar_font_size()) * scale},
      margin(10 * scale), spacing(font.size * 0.75), text_color(style.bar_text_color), has_border(!style.shadows) {}

BarLayout::BarLayout(BarFormat format, std::span<const BarToken> tokens, PreferencesCommMode mode)
    : format_(std::move(format)) {
    if (format_.size.height <= 0)
        return;
    for (const BarToken& token : tokens) {
        Box box = measure(token, mode);
        // The box is not in the row yet, so this is the place after the previous one. With a
        // margin of 10 and a spacing of 16 the first box starts at 18; if it is 100 wide, the
        // second starts at 134.
        box.x = content_width();
        // A token that shows nothing takes no room, and `offset_showing` will not find it.
        if (!box.text.empty() || box.picture.image)
            boxes_.push_back(std::move(box));
    }
}

BarLayout::Box BarLayout::measure(const BarToken& token, PreferencesCommMode mode) const {
    using enum PreferencesCommMode;
    // Where only pictures are wanted, a token without one still falls back to its text. Direct
    // mode shows neither.
    const bool show_picture = token.picture && (mode == PICTS_TEXT || mode == PICTS);
    const bool show_text = !token.text.empty() && mode != DIRECT && (mode != PICTS || !show_picture);
    const double room = format_.size.height - 2 * format_.margin;

    Box box;
    box.token = token.id;
    double text_width = 0;
    int line_height = 0;
    if (show_text) {
        box.text = string_replace(token.text, "\n", " ");
        box.font = {fonts_face_for_text(format_.font.face, box.text), format_.font.size * (show_picture ? 1 : 2)};
        const Cairo::FontExtents line = box.font.extents();
        text_width = box.font.extents(box.text).width;
        line_height = static_cast<int>(line.height);
        // Under a picture the line reaches half a margin into the lower margin; alone it is
        // centred. With a room of 80, a line height of 40 and a descent of 10, the lone baseline
        // is at 50.
        box.baseline.y = (show_picture ? room + format_.margin / 2 : (room + line.height) / 2) - line.descent;
    }
    // The picture gets the height that the text leaves, but at least 2 pixels, since large text
    // can use up the room.
    if (show_picture)
        box.picture = token.picture->scale({-1, std::max(static_cast<int>(room) - line_height, 2)});

    box.width = std::max<double>(text_width, box.picture.size().width);
    box.baseline.x = (box.width - text_width) / 2;
    return box;
}

// This is also where a further token would start.
double BarLayout::content_width() const {
    return boxes_.empty() ? slack() : boxes_.back().x + boxes_.back().width + format_.spacing;
}

// A row that fits gives 0, so it is never pushed to the right.
double BarLayout::end_offset() const {
    return boxes_.empty() ? 0 : std::max(0.0, boxes_.back().x + boxes_.back().width + slack() - format_.size.width);
}

// Scrolls forward just until the token's end shows, or back until its start does. With a bar of
// 400, a slack of 20 and a token from 500 to 600, an offset of 0 becomes 220 and one of 600
// becomes 480. An unknown token changes nothing.
double BarLayout::offset_showing(int token, double from) const {
    const auto box = std::ranges::find(boxes_, token, &Box::token);
    if (box == boxes_.end())
        return from;
    // Of a token wider than the bar, the beginning shows.
    return std::min(std::max(from, box->x + box->width + slack() - format_.size.width), box->x - slack());
}

void BarLayout::draw(const Canvas& cr, double offset, BarHighlight highlight) const {
    const auto saved = save_canvas(cr);
    const auto [width, height] = format_.size;
    cr->rectangle(0, 0, width, height);
    cr->clip();
    BACKGROUND.set_on(cr);
    cr->paint();
    if (format_.has_border) {
        BORDER.set_on(cr);
        cr->set_line_width(1);
        // A line is centred on its path, so half a pixel inwards it fills whole pixels at the very
        // edge.
        cr->rectangle(0.5, 0.5, width - 1, height - 1);
        cr->stroke();
    }
    draw_tokens(cr, offset, highlight);
}

void BarLayout::draw_tokens(const Canvas& cr, double offset, BarHighlight highlight) const {
    const double margin = format_.margin, spacing = format_.spacing;
    for (const Box& box : boxes_) {
        const double left = box.x - offset;
        // The flash for a saved note covers all tokens and hides which one is being read.
        const bool being_read = !highlight.note_saved && box.token == highlight.reading_token;
        if (highlight.note_saved || being_read) {
            // On whole pixels, or a seam would show between two neighbours.
            const double from = std::round(left - spacing / 2), to = std::round(left + box.width + spacing / 2);
            (being_read ? READING : NOTE_SAVED).set_on(cr);
            cr->rectangle(from, margin / 4, to - from, format_.size.height - margin / 2);
            cr->fill();
        }
        if (!box.text.empty()) {
            box.font.set_on(cr);
            (being_read ? TEXT_ON_READING : format_.text_color).set_on(cr);
            show_text_at(cr, {left + box.baseline.x, margin + box.baseline.y}, box.text);
            cr->begin_new_path();
        }
        box.picture.render(cr, ui_snap_to_pixel(cr, {left + (box.width - box.picture.size().width) / 2, margin}));
    }
}

Pixbuf BarLayout::to_pixbuf(BarHighlight highlight) const {
    if (boxes_.empty())
        return {};
    // An overlong row is shrunk in both directions: at twice the widest image the scale is 0.5.
    const double scale = std::min(1.0, WIDEST_IMAGE / content_width());
    const Image image =
        make_image({static_cast<int>(content_width() * scale), static_cast<int>(format_.size.height * scale)});
    const Canvas cr = Cairo::Context::create(image);
    cr->scale(scale, scale);
    draw_tokens(cr, 0, highlight);
    return pixbuf_from_image(image);
}

} // namespace koralu
