/*
 * Keeps the results, the selected index and the previews for a widget of cells, and handles its
 * painting, keys and clicks. Subclasses give the geometry through `cell_shape` and `cell_at`, and
 * hand in new results through `show_results`. Keys and clicks both go through `select_item`, which
 * checks the index and emits the signal.
 */
#include "pickers/symbol-cells.h"

namespace koralu {

UiSymbolCells::UiSymbolCells() {
    set_can_focus();
    add_events(Gdk::BUTTON_PRESS_MASK | Gdk::KEY_PRESS_MASK);
    // Previews may come after the results were first drawn, so each arrival paints again.
    previews_.arrived.connect([this] { queue_draw(); });
}

void UiSymbolCells::select_item(int index) {
    if (index < 0 || index >= n_cells_)
        return;
    selected_ = index;
    queue_draw();
    item_selected.emit();
}

int UiSymbolCells::step_of(guint key) const {
    return key == GDK_KEY_Left ? -1 : key == GDK_KEY_Right ? 1 : 0;
}

void UiSymbolCells::show_results(SymbolResults results, int n_cells, int keep_below) {
    results_ = std::move(results);
    n_cells_ = n_cells;
    // With `keep_below` 4, a selection of 3 stays and one of 4 goes back to 0.
    if (selected_ >= keep_below)
        selected_ = 0;
    previews_.load(results_);
    queue_draw();
}

void UiSymbolCells::reset_selection() {
    selected_ = 0;
}

void UiSymbolCells::draw_results(const Canvas& cr, int first_cell) const {
    for (int cell = first_cell; const SymbolLibrarySearchResult& result : results_)
        ui_paint_centered(cr, previews_.of(result), cell_shape(cell++));
}

bool UiSymbolCells::on_draw(const Canvas& cr) {
    ui_fill(cr, ui_bounds(*this), UI_COLOR_BACKGROUND);
    if (is_sensitive()) {
        // The fill goes under the pictures and the outline over them, so a picture that fills its
        // cell still shows as selected.
        if (n_cells_ > 0)
            ui_fill(cr, cell_shape(selected_), UI_COLOR_ACCENT_DARK);
        draw_cells(cr);
        if (n_cells_ > 0)
            ui_stroke(cr, cell_shape(selected_), UI_COLOR_ACCENT_DARK, 2);
    }
    if (has_focus())
        draw_focus_frame(cr);
    else
        ui_stroke(cr, ui_bounds(*this).inset(0.5), Color::grey(is_sensitive() ? 0.7 : 0.8), 0.5);
    return true;
}

bool UiSymbolCells::on_key_press_event(GdkEventKey* event) {
    if (const int step = step_of(event->keyval)) {
        select_item(selected_ + step);
        // Handled even at an end, where `select_item` ignores the step, so that the key does not
        // move the focus away.
        return true;
    }
    if (event->keyval == GDK_KEY_Return)
        activated.emit();
    return false;
}

bool UiSymbolCells::on_button_press_event(GdkEventButton* event) {
    // GTK sends a plain press before the double one, so the cell under the pointer has been
    // selected by now.
    if (event->type == GDK_2BUTTON_PRESS) {
        activated.emit();
    } else if (event->type == GDK_BUTTON_PRESS) {
        grab_focus();
        if (const int cell = cell_at(int(event->x), int(event->y)); cell != selected_)
            select_item(cell);
    }
    return true;
}

} // namespace koralu
