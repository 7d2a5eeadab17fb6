/*
 * Keeps a row and a column, and works out the cell, area and box from them on demand. The row
 * after the last stands for the bar, so the position depends on the page and needs a reset when
 * that changes. Everything but reset needs a page.
 */
#include "view/access/navigator.h"

namespace koralu {

// Up and left go one place, and may stay inside a spanning cell; down and right leave it.
void Navigator::move(Direction direction) {
    // With a cell over rows 1 and 2, down goes from 1 to 3, and up from 3 needs three moves to
    // reach 0.
    const Page& page = *targets_.page;
    switch (direction) {
    case Direction::UP:
        if (row_ > 0)
            --row_;
        else if (targets_.can_activate(Target::bar()))
            row_ = page.n_rows();
        break;
    case Direction::DOWN:
        if (on_bar())
            row_ = 0;
        else if (area().end_row() < page.n_rows())
            row_ = area().end_row();
        break;
    case Direction::LEFT: col_ = std::max(col_ - 1, 0); break;
    case Direction::RIGHT:
        if (!on_bar() && area().end_col() < page.n_cols())
            col_ = area().end_col();
        break;
    }
    changed.emit();
}

void Navigator::activate() {
    if (const auto target = highlighted())
        activator_.activate(*target);
}

void Navigator::reset() {
    row_ = col_ = 0;
    changed.emit();
}

std::optional<Target> Navigator::highlighted() const {
    if (on_bar())
        return Target::bar();
    const Page::CellPtr cell = targets_.page->cell_covering(row_, col_);
    return cell ? std::optional(Target{cell}) : std::nullopt;
}

Rect Navigator::box() const {
    return on_bar() ? targets_.box(Target::bar()) : targets_.layout.box(area());
}

GridArea Navigator::area() const {
    const Page::CellPtr cell = targets_.page->cell_covering(row_, col_);
    // In a gap the place itself serves as the area, so the moves and the box still work.
    return cell ? cell->area : GridArea{row_, col_};
}

} // namespace koralu
