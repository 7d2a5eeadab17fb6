// A message laid out in a bar of one size, ready to be drawn any number of times.
#pragma once

#include "bar/bar-token.h"
#include "config/preference-enums.h"
#include "draw/text.h"
#include "model/page-style.h"

#include <span>

namespace koralu {

// A bar's size and what it takes from a page style, in the canvas's pixels.
struct BarFormat {
    BarFormat() = default;
    BarFormat(const PageStyle& style, Size bar_size, double scale);

    Size size;
    Font font;
    double margin = 0;
    double spacing = 0; // Between two tokens.
    Color text_color;
    bool has_border = false;
};

struct BarHighlight {
    int reading_token = BarToken::NO_ID;
    bool note_saved = false;
};

// It keeps no reference to the tokens; make a new one when they change. An offset is how far the row is scrolled.
class BarLayout {
public:
    BarLayout() = default;
    BarLayout(BarFormat format, std::span<const BarToken> tokens, PreferencesCommMode mode);

    const BarFormat& format() const { return format_; }

    // The offset at which the end of the message shows.
    double end_offset() const;
    // The offset nearest to `from` at which the token shows.
    double offset_showing(int token, double from) const;

    void draw(const Canvas& cr, double offset, BarHighlight highlight = {}) const;
    // The whole row on a transparent ground. Null when there is nothing to show.
    Pixbuf to_pixbuf(BarHighlight highlight) const;

private:
    struct Box {
        int token;
        double x = 0;
        double width = 0;
        std::string text; // Empty when it is not shown.
        Font font;
        Point baseline;
        ScaledPicture picture;
    };

    Box measure(const BarToken& token, PreferencesCommMode mode) const;
    void draw_tokens(const Canvas& cr, double offset, BarHighlight highlight) const;
    // The room that is kept between a token and either end of the bar.
    double slack() const { return format_.margin + format_.spacing / 2; }
    double content_width() const;

    BarFormat format_;
    std::vector<Box> boxes_; // Of the tokens that show something.
};

} // namespace koralu
