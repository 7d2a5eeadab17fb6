// Where a page, its message bar and the places of its grid lie in an area of some size.
#pragma once

#include "config/preference-enums.h"
#include "model/page.h"

namespace koralu {

// A plain value. Every position is measured from the top left corner of the area, not from that of the page.
struct PageLayout {
    PageLayout() = default;
    // `ref_width` is that of the page's board.
    PageLayout(const Page& source, Size available, int ref_width, PreferencesCommMode comm_mode);

    Rect box(const GridArea& places) const;
    // The place whose box or following gap holds the point. Beyond the grid, the nearest one.
    GridArea place_near(Point point) const;

    Size area;
    Rect page;        // Smaller than the area when it is letterboxed.
    double scale = 0; // From reference pixels to the area's.
    ScaledPageStyle metrics;
    std::optional<Rect> bar;

    int n_rows = 1;
    int n_cols = 1;
    int grid_left = 0;
    int grid_top = 0;
    int col_width = 0;
    int row_height = 0;
};

// Unlike `Rect::contains`, this counts all four edges.
bool touches(const Rect& box, Point point);
Rect grown(const Rect& box, int by);

} // namespace koralu
