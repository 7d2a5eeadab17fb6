// What a change to one cell costs, with its undo entry, as the board grows.
#include "player/undo-history.h"
#include "support/ratio.h"
#include "support/test-player.h"

namespace koralu::test {
namespace {

double seconds_per_edit(std::size_t n_pages) {
    TestPlayer rig;
    PageList& pages = rig.player.board().page_list;
    while (pages.pages().size() < n_pages)
        for (const auto page = pages.add_page("Page"); const auto& cell : page->cells())
            fill_cell(*page, cell->area.row, cell->area.col, "word");
    Page& shown = rig.player.page();
    const auto& cells = shown.cells();
    constexpr int EDITS = 2000;

    return bench::median_seconds([&] {
               for (int edit = 0; edit < EDITS; ++edit) {
                   // A different cell each time, so that no two entries merge.
                   Cell& cell = *cells[edit % cells.size()];
                   rig.player.add_undo_entry("edit cell", cell);
                   cell.set_fixed_text(std::to_string(edit));
               }
           }) /
           EDITS;
}

TEST(CellEdit, Speed) {
    bench::report_ratio("editing a cell with its undo entry, 200 pages / 2 pages", seconds_per_edit(200),
                        seconds_per_edit(2), 1.5);
}

} // namespace
} // namespace koralu::test
