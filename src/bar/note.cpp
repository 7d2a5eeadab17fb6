/*
 * Turns a message into a note and back, and joins the note's pictures into a single one. Typed
 * letters come back to the bar as finished words, so later typing starts a new token instead of
 * extending them.
 */
#include "bar/note.h"

#include "bar/bar.h"

#include <cmath>

namespace koralu {
namespace {

constexpr int PICTURE_GAP = 20;
// A long message is made smaller, so that its picture can still be decoded. No cell shows more pixels than this.
constexpr double WIDEST_PICTURE = 8192;

} // namespace

NotesNote NotesNote::from_message(const std::vector<BarToken>& message) {
    std::vector<NotesNoteToken> tokens;
    for (const BarToken& token : message)
        if (token.type != BarTokenType::AUDIO)
            tokens.push_back({token.text, token.picture});
    return NotesNote(std::move(tokens));
}

void NotesNote::add_to_bar(Bar& bar) const {
    for (const NotesNoteToken& token : tokens_)
        bar.add(token.text, token.picture, BarTokenType::WORDS);
}

std::string NotesNote::total_text() const {
    std::string text;
    for (const NotesNoteToken& token : tokens_)
        append_words(text, token.text);
    return text;
}

Pixbuf NotesNote::build_total_pixbuf() const {
    std::vector<Pixbuf> pictures;
    int height = 0;
    for (const NotesNoteToken& token : tokens_) {
        // A picture whose file cannot be loaded is passed over like a missing one.
        if (const Pixbuf pixbuf = token.picture ? load_pixbuf(token.picture->media().file) : Pixbuf()) {
            pictures.push_back(pixbuf);
            height = std::max(height, pixbuf->get_height());
        }
    }
    if (pictures.empty())
        return {};

    const auto width_of = [&](const Pixbuf& pixbuf) {
        return util_get_scale_size({-1, height}, false, size_of(pixbuf)).width;
    };
    // Starts one gap short because each picture adds one: widths of 100 and 50 make -20 + 120 + 70
    // = 170.
    double width = -PICTURE_GAP;
    for (const Pixbuf& pixbuf : pictures)
        width += width_of(pixbuf) + PICTURE_GAP;

    const double scale = std::min(1.0, WIDEST_PICTURE / width);
    // At least one pixel, since a narrow picture in a much reduced row would otherwise be cut to a
    // width of 0.
    const auto scaled = [&](double length) { return std::max(static_cast<int>(length * scale), 1); };
    const Image image = make_image({scaled(width), scaled(height)});
    const Canvas cr = Cairo::Context::create(image);
    for (double x = 0; const Pixbuf& pixbuf : pictures) {
        paint_pixbuf(cr, pixbuf->scale_simple(scaled(width_of(pixbuf)), scaled(height), Gdk::INTERP_BILINEAR),
                     {std::floor(x * scale), 0});
        // The position is added up unscaled and rounded only for painting, so that rounding errors
        // do not pile up along the row.
        x += width_of(pixbuf) + PICTURE_GAP;
    }
    return pixbuf_from_image(image);
}

const std::optional<Picture>& NotesNote::total_picture() const {
    // If no picture comes of it, nothing is remembered and the next call tries again.
    if (!total_picture_)
        total_picture_ = Picture::from_pixbuf(build_total_pixbuf());
    return total_picture_;
}

} // namespace koralu
