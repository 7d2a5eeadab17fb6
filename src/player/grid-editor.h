// The edits that the main window makes at a page's selected cell, and the clipboard of one cell.
#pragma once

#include "model/page.h"

namespace koralu {

class UndoHistory;

enum class GridEdit {
    COPY,
    CUT,
    PASTE,
    CLEAR,
    INSERT_COL_AFTER,
    INSERT_COL_BEFORE,
    REMOVE_COL,
    INSERT_ROW_AFTER,
    INSERT_ROW_BEFORE,
    REMOVE_ROW,
    MOVE_LEFT,
    MOVE_RIGHT,
    MOVE_UP,
    MOVE_DOWN,
    GROW_COL,
    GROW_ROW,
    SHRINK_COL,
    SHRINK_ROW,
};

class GridEditor {
public:
    explicit GridEditor(UndoHistory& undo) : undo_(undo) {}

    bool can(GridEdit edit, Page& page) { return plan(edit, page).possible; }
    // Records the undo entry too. An edit that cannot be made does nothing.
    void apply(GridEdit edit, Page& page);

    // Leaves a cell of a page without content, in the default style. It records nothing and does not disable it.
    static void clear_cell(Cell& cell);
    // Makes it the cell that leads back from a new page.
    static void make_jump_back_cell(Cell& cell, const CellStyleList& styles);

private:
    struct Plan {
        bool possible = false;
        const char* description = nullptr; // Null for what does not change the board.
        std::function<void()> make = {};
        const UndoSource* changes = nullptr; // The whole page, unless it is named.
    };

    Plan plan(GridEdit edit, Page& page);

    UndoHistory& undo_;
    std::shared_ptr<const Cell> clipboard_; // It keeps its style and its media alive, whatever becomes of its board.
};

} // namespace koralu
