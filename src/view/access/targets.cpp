/*
 * Finds what lies at a point and tells whether it can be chosen, from the page, layout and
 * preferences as they stand at each call.
 */
#include "view/access/targets.h"

namespace koralu {

bool Targets::can_activate(const Target& target) const {
    if (target.is_bar())
        return layout.bar && preferences_.comm_read_bar_on_activate;
    const Cell& cell = *target.cell;
    // While a note is being deleted, a cell without commands can be chosen too.
    return !cell.disabled && cell.sensitive && (cell.has_commands() || deleting_note_);
}

std::optional<Target> Targets::at(Point point) const {
    // can_activate has already established that there is a bar to dereference.
    if (can_activate(Target::bar()) && touches(*layout.bar, point))
        return Target::bar();
    const Page::CellPtr cell = cell_at(point);
    return cell ? std::optional(Target{cell}) : std::nullopt;
}

Page::CellPtr Targets::cell_at(Point point) const {
    if (page)
        for (const Page::CellPtr& cell : page->cells())
            if (touches(layout.box(cell->area), point))
                return cell;
    return nullptr;
}

Rect Targets::box(const Target& target) const {
    return target.is_bar() ? layout.bar.value_or(Rect{}) : layout.box(target.cell->area);
}

} // namespace koralu
