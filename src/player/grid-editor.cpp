/*
 * Turns each edit into a plan: whether it is possible now, the text of its undo entry, and a
 * closure that carries it out. can() reads only the first part and apply() uses them all, so both
 * go by the same rules. The closures hold the page by reference, so a plan is used at once and not
 * kept.
 */
#include "player/grid-editor.h"

#include "player/undo-history.h"

namespace koralu {

void GridEditor::apply(GridEdit edit, Page& page) {
    const Plan planned = plan(edit, page);
    if (!planned.possible)
        return;
    // Added before the edit is made, while the page is still in the state to return to. Copying
    // has no description and so leaves no entry.
    if (planned.description)
        undo_.add_entry(_(planned.description), planned.changes ? *planned.changes : page);
    planned.make();
}

GridEditor::Plan GridEditor::plan(GridEdit edit, Page& page) {
    const Page::CellPtr cell = page.selected_cell;
    if (!cell)
        return {};
    const GridArea at = cell->area;

    const auto copy = [this, cell] { clipboard_ = copy_of(*cell, false); };
    // The clipboard is dereferenced unchecked, so PASTE must stay impossible while it is null.
    const auto paste = [this, cell] { cell->copy(*clipboard_, false); };
    const auto clear = [cell] {
        clear_cell(*cell);
        cell->disabled = true;
    };
    const auto line = [&](bool possible, const char* description, void (Page::*change)(int), int position) {
        return Plan{possible, description, [=, &page] { (page.*change)(position); }};
    };
    // Moving swaps places with whatever cell covers the target. A cell at column 2 that spans 2
    // has end column 4, so MOVE_RIGHT looks at column 4, as column 3 is still its own.
    const auto move_to = [&](int row, int col) {
        const Page::CellPtr other = page.cell_covering(row, col);
        return Plan{other != nullptr, N_("move cell"), [=, &page] { page.swap_cells(*cell, *other); }};
    };
    // On a page of 4 columns, a cell at column 2 with span 2 cannot grow, as its end would be 5.
    // It can shrink to span 1, but not further to 0.
    const auto resize_by = [&](int rows, int cols) {
        const GridArea to{at.row, at.col, at.row_span + rows, at.col_span + cols};
        return Plan{to.row_span > 0 && to.col_span > 0 && to.end_row() <= page.n_rows() &&
                        to.end_col() <= page.n_cols(),
                    N_("resize cell"), [=, &page] { page.set_cell_span(*cell, to.row_span, to.col_span); }};
    };
    const bool filled = !cell->disabled;
    const bool room_for_col = is_valid_grid(page.n_rows(), page.n_cols() + 1);
    const bool room_for_row = is_valid_grid(page.n_rows() + 1, page.n_cols());

    switch (edit) {
        using enum GridEdit;
    case COPY: return {filled, nullptr, copy};
    // The copy comes first, since clearing empties the cell that it reads. Clearing also disables
    // the cell, so it no longer counts as filled.
    case CUT: return {filled, N_("cut cell"), [=] { copy(), clear(); }};
    // Only the cell itself is named as what changes, so the undo entry is not made from the whole
    // page.
    case PASTE: return {clipboard_ != nullptr, N_("paste cell"), paste, cell.get()};
    case CLEAR: return {filled, N_("remove cell"), clear};
    case INSERT_COL_AFTER: return line(room_for_col, N_("insert column"), &Page::insert_col, at.end_col());
    case INSERT_COL_BEFORE: return line(room_for_col, N_("insert column"), &Page::insert_col, at.col);
    case REMOVE_COL: return line(page.n_cols() > 1, N_("remove column"), &Page::remove_col, at.col);
    case INSERT_ROW_AFTER: return line(room_for_row, N_("insert row"), &Page::insert_row, at.end_row());
    case INSERT_ROW_BEFORE: return line(room_for_row, N_("insert row"), &Page::insert_row, at.row);
    case REMOVE_ROW: return line(page.n_rows() > 1, N_("remove row"), &Page::remove_row, at.row);
    case MOVE_LEFT: return move_to(at.row, at.col - 1);
    case MOVE_RIGHT: return move_to(at.row, at.end_col());
    case MOVE_UP: return move_to(at.row - 1, at.col);
    case MOVE_DOWN: return move_to(at.end_row(), at.col);
    case GROW_COL: return resize_by(0, 1);
    case GROW_ROW: return resize_by(1, 0);
    case SHRINK_COL: return resize_by(0, -1);
    case SHRINK_ROW: return resize_by(-1, 0);
    }
    // Reached only by a value outside the enumerators; the empty plan is not possible.
    return {};
}

void GridEditor::clear_cell(Cell& cell) {
    cell.picture = std::nullopt;
    cell.text_content = FixedText::create();
    cell.text = std::string();
    cell.text_alpha = false;
    cell.style = nullptr; // Its page answers with the default style.
    cell.commands = Cell::Commands();
}

void GridEditor::make_jump_back_cell(Cell& cell, const CellStyleList& styles) {
    const auto command = Registry<Command>::create("CmdJumpBack");
    // The style follows from the command's type, by way of the page's style list that the caller
    // gives.
    cell.style = styles.resolve(styles.style_from_command_type(command->type().type_name));
    cell.set_fixed_text(_(command->type().default_cell_text));
    cell.set_command_picture(*command);
    cell.add_command(command);
    cell.disabled = false;
}

} // namespace koralu
