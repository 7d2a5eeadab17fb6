/*
 * Lays out one row of cells whose meaning depends on whether there is a current picture. With one,
 * the cells are the picture, up to three results and the cross; without one, the cross and up to
 * four results. Searching, drawing and `get_selected` must agree on this order.
 */
#include "pickers/symbol-picker.h"

namespace koralu {
namespace {

constexpr int MARGIN = 2;

} // namespace

UiSymbolPicker::UiSymbolPicker(const SymbolLibraries& libraries, int n_visible) : libraries_(libraries) {
    // Five cells ask for 5 * 90 + 4 = 454 by 94. Without a positive count, -1 sets no width of its
    // own.
    set_size_request(n_visible > 0 ? n_visible * SIDE + 2 * MARGIN : -1, SIDE + 2 * MARGIN);
}

void UiSymbolPicker::set_current(std::optional<Picture> picture) {
    current_ = std::move(picture);
    current_preview_ = current_ ? current_->scale({SIDE, SIDE}) : ScaledPicture();
    if (current_)
        reset_selection();
    queue_draw();
}

void UiSymbolPicker::search(const std::string& text) {
    auto found = current_ ? libraries_.search_first(text, 3, current_->id()) : libraries_.search_first(text, 4, "");
    // With a current picture and three results this is 4, the cell of the cross, so there are 5
    // cells and a selected cross falls back to cell 0. Without a picture the cross is cell 0 and
    // stays selected.
    const int after_results = 1 + int(found.size());
    show_results(std::move(found), after_results + (current_ ? 1 : 0), after_results);
}

std::optional<Picture> UiSymbolPicker::get_selected() const {
    const std::size_t cell = selected_item();
    // Cell 0 needs no check for the cross: `current_` is empty just when the cross stands there.
    if (cell == 0)
        return current_;
    return cell <= results().size() ? results()[cell - 1].picture() : std::nullopt;
}

UiShape UiSymbolPicker::cell_shape(int index) const {
    return {double(MARGIN + index * SIDE), MARGIN, SIDE, SIDE};
}

int UiSymbolPicker::cell_at(int x, int) const {
    return x / SIDE;
}

void UiSymbolPicker::draw_cells(const Canvas& cr) const {
    current_preview_.render(cr, {MARGIN, MARGIN});
    draw_results(cr, 1);
    draw_cross(cr, current_ ? 1 + int(results().size()) : 0);
}

void UiSymbolPicker::draw_focus_frame(const Canvas& cr) const {
    ui_stroke(cr, ui_bounds(*this).inset(1.5), UI_COLOR_ACCENT_DARK);
}

void UiSymbolPicker::draw_cross(const Canvas& cr, int cell) const {
    const UiShape box = cell_shape(cell).inset(25);
    const double right = box.x + box.width;
    const double bottom = box.y + box.height;
    ui_line(cr, {box.x, box.y}, {right, bottom}, Color::grey(0.3), 5);
    ui_line(cr, {right, box.y}, {box.x, bottom}, Color::grey(0.3), 5);
}

} // namespace koralu
