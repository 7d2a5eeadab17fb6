/*
 * Computes in whole pixels where a page, its bar strip and its grid lie within an area. The
 * constructor first fits the page into the area, takes the scale from the page's width and the
 * metrics from the scale, then divides what is left inside the border into equal pitches. `box`
 * turns grid places into pixels with those pitches, and `place_near` goes the other way.
 */
#include "view/page-layout.h"

namespace koralu {
namespace {

// Width over height. Nothing for a page that takes whatever room there is.
std::optional<double> fixed_ratio(const Page& page) {
    const PageStyle& style = *page.style();
    if (style.adjust_to_bg_picture && page.bg_picture() && (style.keep_aspect_ratio || !style.bg_picture_fills)) {
        const Size picture = page.bg_picture()->source_size();
        if (picture.width > 0 && picture.height > 0)
            return 1.0 * picture.width / picture.height;
    }
    return style.keep_aspect_ratio ? std::optional(style.ratio()) : std::nullopt;
}

// With an area of 1000 by 600, a ratio of 2 gives 1000 by 500 at y = 50, and a ratio of 1.5 gives
// 900 by 600 at x = 50.
Rect letterbox(Size area, std::optional<double> ratio) {
    Size size = area;
    if (ratio && *ratio > 1.0 * area.width / area.height)
        size.height = static_cast<int>(area.width / *ratio);
    else if (ratio)
        size.width = static_cast<int>(*ratio * area.height);
    return {(area.width - size.width) / 2, (area.height - size.height) / 2, size.width, size.height};
}

} // namespace

// The initialisers run in the order of the fields in the header, and each builds on those before
// it. An area of at least 1 by 1 keeps the ratio in `letterbox` from dividing by zero.
PageLayout::PageLayout(const Page& source, Size available, int ref_width, PreferencesCommMode comm_mode)
    : area{std::max(available.width, 1), std::max(available.height, 1)}, page(letterbox(area, fixed_ratio(source))),
      scale(1.0 * page.width / ref_width), metrics(source.style()->scale(scale)), n_rows(source.n_rows()),
      n_cols(source.n_cols()) {
    const Rect inside = grown(page, -metrics.border);
    int strip = 0;
    if (source.style()->bar_height != 0 && comm_mode != PreferencesCommMode::DIRECT) {
        bar = Rect{inside.x, inside.y, std::max(inside.width, 0), metrics.bar_height};
        strip = metrics.bar_height + metrics.row_spacing;
    }
    grid_left = inside.x;
    grid_top = inside.y + strip;
    // A damaged file can give a page no rows or no columns.
    col_width = std::max(inside.width + metrics.col_spacing, 0) / std::max(n_cols, 1);
    // A pitch is a box and the gap after it. The last box has no gap, so one spacing is added
    // first: 590 pixels with a spacing of 10 and 6 columns give a pitch of 100 and boxes 90 wide.
    // What the division leaves over stays free at the far edge.
    row_height = std::max(inside.height - strip + metrics.row_spacing, 0) / std::max(n_rows, 1);
}

Rect PageLayout::box(const GridArea& places) const {
    return {grid_left + places.col * col_width, grid_top + places.row * row_height,
            std::max(places.col_span * col_width - metrics.col_spacing, 0),
            std::max(places.row_span * row_height - metrics.row_spacing, 0)};
}

GridArea PageLayout::place_near(Point point) const {
    const auto line = [](double offset, int pitch, int count) {
        // With a pitch of 100 and 6 columns, an offset of 250 gives 2, 700 gives 5 and -30 gives
        // 0.
        return std::clamp(static_cast<int>(offset) / std::max(pitch, 1), 0, std::max(count - 1, 0));
    };
    return {line(point.y - grid_top, row_height, n_rows), line(point.x - grid_left, col_width, n_cols)};
}

bool touches(const Rect& box, Point point) {
    return box.x <= point.x && point.x <= box.x + box.width && box.y <= point.y && point.y <= box.y + box.height;
}

Rect grown(const Rect& box, int by) {
    return {box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
}

} // namespace koralu
