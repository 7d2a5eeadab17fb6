/*
 * Arranges the results in rows of eight and converts between an index and its row and column. A
 * search replaces the results, resizes the widget to fit them and then signals, so listeners find
 * the new state.
 */
#include "pickers/symbol-table.h"

namespace koralu {
namespace {

constexpr int COLUMNS = 8;
constexpr int MOST_FROM_A_LIBRARY = 103;

} // namespace

void UiSymbolTable::search(const std::string& text) {
    auto found = libraries_.search_each(text, MOST_FROM_A_LIBRARY);
    const int count = int(found.size());
    show_results(std::move(found), count, count);
    // Rounds up: 17 results need 3 rows.
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    set_size_request(COLUMNS * SIDE + 2 * MARGIN, rows * SIDE + 2 * MARGIN);
    // Emitted even if the index is the same, since another result may now be there, or none.
    item_selected.emit();
}

const SymbolLibrarySearchResult* UiSymbolTable::get_selected() const {
    return results().empty() ? nullptr : &results()[selected_item()];
}

UiShape UiSymbolTable::cell_shape(int index) const {
    const int row = index / COLUMNS;
    const int column = index % COLUMNS;
    return {double(MARGIN + column * SIDE), double(MARGIN + row * SIDE), SIDE, SIDE};
}

int UiSymbolTable::cell_at(int x, int y) const {
    const int column = (x - MARGIN) / SIDE;
    // Without the check, x = 726 in the first row would give column 8, which is the first cell of
    // the second row.
    return column < COLUMNS ? column + (y - MARGIN) / SIDE * COLUMNS : -1;
}

int UiSymbolTable::step_of(guint key) const {
    return key == GDK_KEY_Up ? -COLUMNS : key == GDK_KEY_Down ? COLUMNS : UiSymbolCells::step_of(key);
}

void UiSymbolTable::draw_focus_frame(const Canvas& cr) const {
    ui_stroke(cr, ui_bounds(*this).inset(0.5), UI_COLOR_ACCENT_DARK);
}

} // namespace koralu
