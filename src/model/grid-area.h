// The places of a page's grid that a cell covers.
#pragma once

namespace koralu {

// Keeps a damaged file from exhausting the memory. Editing stops at the same size, so what is saved can be loaded.
inline constexpr int MOST_GRID_PLACES = 10'000;

constexpr bool is_valid_grid(int n_rows, int n_cols) {
    return n_rows >= 1 && n_cols >= 1 && n_rows <= MOST_GRID_PLACES / n_cols;
}

struct GridArea {
    int row = 0;
    int col = 0;
    int row_span = 1;
    int col_span = 1;

    // One past the last row and column.
    int end_row() const { return row + row_span; }
    int end_col() const { return col + col_span; }

    bool covers(int r, int c) const { return row <= r && r < end_row() && col <= c && c < end_col(); }
    bool overlaps(const GridArea& other) const {
        return row < other.end_row() && other.row < end_row() && col < other.end_col() && other.col < end_col();
    }
    bool operator==(const GridArea&) const = default;
};

} // namespace koralu
