// One screen of a board: a grid tiled by cells, some of which span several places.
#pragma once

#include "model/board-style.h"
#include "model/cell.h"

namespace koralu {

// The operations that edit the grid leave every place covered by exactly one cell, if it was before; a file may
// have gaps. A cell that is given a style of another board, or a deleted one, gets this board's instead.
class Page : public UndoSource, public StyleChoice<PageStyle>, public std::enable_shared_from_this<Page> {
public:
    using CellPtr = std::shared_ptr<Cell>;

    // Live contents of one kind show a window onto a longer list.
    struct Paging {
        int n_cells = 0;
        int offset = 0;

        // To the next set of items, and after the last set to the first.
        void advance(int n_items) { offset = offset + n_cells < n_items ? offset + n_cells : 0; }
    };

    // Filled with empty cells. The pages of notes belong to no board and have no `board_style`.
    explicit Page(std::shared_ptr<BoardStyle> board_style, int n_rows = 1, int n_cols = 1);
    // What is missing or absurd takes its default: a page without a grid size has a grid of 0 x 0.
    static std::shared_ptr<Page> from_file(std::shared_ptr<BoardStyle> board_style, const BoardBoardFile& file,
                                           const std::string& group);
    void save_to_file(BoardBoardFile& file, const std::string& group) const;
    // The cell that saving numbers so, from 1, and whether it lies outside the grid; null if none does.
    std::pair<const Cell*, bool> saved_cell(int number) const;

    // Jumps name a page by `index`, which stays the same when the tabs are reordered.
    int index = 0;
    int tab = 0;
    Property<std::string> name;
    Property<std::optional<Picture>> bg_picture;
    // The editor's current cell. Null only on a page without cells.
    Property<CellPtr> selected_cell;

    Paging text_predict;
    Paging notes;
    Paging answers;

    // The grid's size, some cell's area, or the set of cells has changed. Emitted once, when the grid is whole again.
    sigc::signal<void()> grid_changed;
    // Its picture or its caption.
    sigc::signal<void(Cell&)> cell_content_changed;
    // Which style it has, or whether it is disabled, sensitive or hidden: all that changes its shadow too.
    sigc::signal<void(Cell&)> cell_look_changed;

    int n_rows() const { return n_rows_; }
    int n_cols() const { return n_cols_; }
    // In the order in which they were added, not in that of the grid. Each has its top left place in the grid.
    const std::vector<CellPtr>& cells() const { return cells_; }

    // The cell whose top left place this is, and the cell that covers it. Null when there is none.
    CellPtr cell_at(int row, int col) const;
    CellPtr cell_covering(int row, int col) const;

    // Each of these does nothing when the grid would vanish or grow absurd, or the span would leave it.
    void insert_row(int pos) { insert_line(ROWS, pos); }
    void insert_col(int pos) { insert_line(COLS, pos); }
    void remove_row(int pos) { remove_line(ROWS, pos); }
    void remove_col(int pos) { remove_line(COLS, pos); }
    // Cells that start inside the new area are dropped, and those that reach into it are cut short.
    void set_cell_span(Cell& cell, int row_span, int col_span);
    void swap_cells(Cell& a, Cell& b);

    // Numbers the live contents of each kind in reading order, and counts them.
    void index_text_contents();
    // Refreshes the captions: all, or those of one kind.
    void update_text_contents(Player& player, std::optional<ContentKind> only = std::nullopt);

    // Copies the style, the background and the cells, but not what identifies the page.
    void copy_content_from(const Page& source, bool copy_uid);

    // A snapshot belongs to no board, so that it keeps the styles that its cells had when later ones are deleted.
    std::shared_ptr<UndoSource> clone() const override { return copy_of(*this, true, nullptr); }
    void copy_from(const UndoSource& source, bool copy_uid) override;

private:
    // Rows and columns are edited by the same code.
    struct Axis {
        int Page::*count;
        int GridArea::*start;
        int GridArea::*span;
    };
    static const Axis ROWS;
    static const Axis COLS;

    void insert_line(const Axis& axis, int pos);
    void remove_line(const Axis& axis, int pos);
    void fill_gaps();
    void finish_grid_edit(GridArea to_select);

    void watch_cells();
    void resolve_style(Cell& cell) const;

    std::shared_ptr<BoardStyle> board_style_;
    int n_rows_;
    int n_cols_;
    std::vector<CellPtr> cells_;
    // Those that a file places outside the grid: neither shown nor reached, but saved again.
    std::vector<CellPtr> off_grid_;
    Connections style_connections_;
    Connections cell_connections_;
};

} // namespace koralu
