/*
 * Follows the pointer through a small state machine. A press selects the cell and enters PRESSED
 * or RESIZING, moves change only dragged_box_, and release turns that box into a swap or a new
 * span on the page. With no drag, moves just track the cell and handle under the pointer. While
 * dragging, draw shows the outcome in advance through the same drop_target and resized_area that
 * release uses, so the two agree.
 */
#include "view/drag-editor.h"

#include "base/i18n.h"
#include "model/cell-layout.h"
#include "view/page-painter.h"

#include <numbers>

namespace koralu {
namespace {

constexpr Color SELECTION_COLOR = Color::rgb(0x0D47A1);
constexpr Color HANDLE_FILL_COLOR = Color::rgb(0xFAFAFA);
constexpr Color TARGET_COLOR = Color::rgb(0xB71C1C);
// Half the side of the square in which a handle can be grabbed, and also the radius of the handle
// under the pointer.
constexpr double HANDLE_REACH = 11;

} // namespace

Page::CellPtr DragEditor::press(Point point, Press kind) {
    state_ = State::IDLE;
    // Finds the cell and the handle afresh, so a press needs no move before it.
    hover(point);
    if (!cell_)
        return nullptr;
    Page& page = *targets_.page;
    // The first touch selects a cell and the next one opens it. This has to be worked out before
    // the selection changes below, or the first touch would open it at once.
    const bool opens = kind == Press::DOUBLE || (kind == Press::TOUCH && cell_ == page.selected_cell());
    dragged_box_ = box_of(*cell_);
    // Keeps the cell from jumping to the pointer: taken at x 130 in a box that starts at 100, it
    // has an offset of 30, and a move to 150 puts the box at 120.
    grab_ = {point.x - dragged_box_.x, point.y - dragged_box_.y};
    // A handle comes before opening, so a double press on one resizes. Disabled cells can be
    // resized too, but not moved.
    if (handle_)
        state_ = State::RESIZING;
    else if (!opens && !cell_->disabled && cell_->sensitive)
        state_ = State::PRESSED;
    page.selected_cell = cell_;
    changed.emit();
    return opens && !handle_ ? cell_ : nullptr;
}

void DragEditor::move(Point point, bool button_held) {
    // A release that went to another window ends the drag without a change.
    if (!button_held && state_ != State::IDLE)
        cancel();
    if (state_ == State::IDLE)
        return hover(point);

    if (state_ != State::RESIZING) {
        state_ = State::MOVING;
        dragged_box_.x = static_cast<int>(point.x - grab_.x);
        dragged_box_.y = static_cast<int>(point.y - grab_.y);
    } else if (handle_ == Edge::RIGHT) {
        // Left of the box the width stops at 0, and resized_area still keeps one column.
        dragged_box_.width = std::max(static_cast<int>(point.x) - dragged_box_.x, 0);
    } else {
        dragged_box_.height = std::max(static_cast<int>(point.y) - dragged_box_.y, 0);
    }
    changed.emit();
}

void DragEditor::release(Point point) {
    // Idle before the page changes, so handlers that run meanwhile see no drag. The box, cell and
    // handle stay in place for the calls below.
    const State state = std::exchange(state_, State::IDLE);
    // A copy, because a change of the grid makes the view call `cancel`.
    const Page::CellPtr cell = cell_;
    Page& page = *targets_.page;
    if (state == State::MOVING) {
        // Dropping a cell on itself, or where no cell is, announces and changes nothing.
        if (const Page::CellPtr other = drop_target(); other && other != cell) {
            editing_page.emit(_("move cell"), page);
            page.swap_cells(*cell, *other);
        }
    } else if (state == State::RESIZING) {
        if (const GridArea area = resized_area(); area != cell->area) {
            editing_page.emit(_("resize cell"), page);
            page.set_cell_span(*cell, area.row_span, area.col_span);
        }
    }
    // The cell may now lie elsewhere, so it is forgotten and the pointer's place looked up anew.
    cancel();
    hover(point);
}

void DragEditor::cancel() {
    state_ = State::IDLE;
    cell_.reset();
    handle_.reset();
    changed.emit();
}

void DragEditor::select_neighbour(Direction direction) {
    Page& page = *targets_.page;
    if (!page.selected_cell() || is_dragging())
        return;
    GridArea at = page.selected_cell()->area;
    switch (direction) {
    case Direction::UP: --at.row; break;
    // Down and right have to clear the whole span: a cell over rows 1 and 2 is left at row 3.
    case Direction::DOWN: at.row = at.end_row(); break;
    case Direction::LEFT: --at.col; break;
    case Direction::RIGHT: at.col = at.end_col(); break;
    }
    // Where no cell covers the place, the selection stays as it was.
    if (const Page::CellPtr neighbour = page.cell_covering(at.row, at.col))
        page.selected_cell = neighbour;
}

Point DragEditor::handle_of(const Rect& box, Edge edge) {
    // Halves are whole numbers: a box at x 10 that is 25 wide has its bottom handle at 10 + 12 =
    // 22.
    return {1.0 * box.x + (edge == Edge::RIGHT ? box.width : box.width / 2),
            1.0 * box.y + (edge == Edge::BOTTOM ? box.height : box.height / 2)};
}

// In a small cell the two squares can overlap, and the right handle then wins.
std::optional<DragEditor::Edge> DragEditor::handle_at(const Page::CellPtr& cell, Point point) const {
    if (cell)
        for (const Edge edge : {Edge::RIGHT, Edge::BOTTOM})
            if (const Point handle = handle_of(box_of(*cell), edge);
                std::abs(point.x - handle.x) <= HANDLE_REACH && std::abs(point.y - handle.y) <= HANDLE_REACH)
                return edge;
    return {};
}

void DragEditor::hover(Point point) {
    const auto before = std::pair(cell_, handle_);
    // Half of a handle lies outside its cell, and can be taken hold of all the same.
    if (!handle_at(cell_, point))
        cell_ = targets_.cell_at(point);
    handle_ = handle_at(cell_, point);
    if (before != std::pair(cell_, handle_))
        changed.emit();
}

// The centre of the dragged box decides, not the pointer, so it does not matter where the cell was
// taken.
Page::CellPtr DragEditor::drop_target() const {
    const auto [x, y, width, height] = dragged_box_;
    const GridArea place = targets_.layout.place_near({x + width / 2.0, y + height / 2.0});
    return targets_.page->cell_covering(place.row, place.col);
}

GridArea DragEditor::resized_area() const {
    GridArea area = cell_->area;
    // Where cells have no gap between them, an edge that has not moved already belongs to the next place.
    if (dragged_box_ == box_of(*cell_))
        return area;
    const GridArea place = targets_.layout.place_near(handle_of(dragged_box_, *handle_));
    // For a cell in column 1 with its handle near column 3, the span is 3 - 1 + 1 = 3. Pulled back
    // past its own start, it stays at 1.
    if (handle_ == Edge::RIGHT)
        area.col_span = std::max(place.col - area.col + 1, 1);
    else
        area.row_span = std::max(place.row - area.row + 1, 1);
    return area;
}

void DragEditor::draw(const Canvas& cr) const {
    if (is_dragging()) {
        // A disabled cell gets here only by resizing, and shows just its outline.
        if (!cell_->disabled) {
            const CellLayout ghost = CellLayout::allocate(*cell_, dragged_box_.size(), targets_.layout.scale);
            draw_at(cr, dragged_box_, [&] { ghost.draw(cr, 0.5); });
        }
        outline_cell(cr, cell_.get(), dragged_box_, SELECTION_COLOR, 2);
    } else if (const Page::CellPtr& selected = targets_.page->selected_cell()) {
        outline_cell(cr, selected.get(), box_of(*selected), SELECTION_COLOR, 2);
    }

    if (state_ == State::MOVING) {
        if (const Page::CellPtr target = drop_target())
            outline_box(cr, box_of(*target), TARGET_COLOR);
    } else if (state_ == State::RESIZING) {
        outline_box(cr, targets_.layout.box(resized_area()), TARGET_COLOR);
        draw_handles(cr, dragged_box_);
    } else if (cell_) {
        outline_cell(cr, cell_.get(), box_of(*cell_), SELECTION_COLOR, 1);
        draw_handles(cr, box_of(*cell_));
    }
}

void DragEditor::draw_handles(const Canvas& cr, const Rect& box) const {
    for (const Edge edge : {Edge::RIGHT, Edge::BOTTOM}) {
        const Point centre = handle_of(box, edge);
        cr->arc(centre.x, centre.y, edge == handle_ ? HANDLE_REACH : 8.5, 0, 2 * std::numbers::pi);
        HANDLE_FILL_COLOR.set_on(cr);
        // The path is kept for the stroke, which then clears it, so the next circle is not joined
        // to this one.
        cr->fill_preserve();
        SELECTION_COLOR.set_on(cr);
        cr->set_line_width(edge == handle_ ? 2 : 1);
        cr->stroke();
    }
}

} // namespace koralu
