/*
 * Keeps the grid of a page whole while it is edited, ties its cells to the board's styles and to
 * the page's signals, and copies, loads and saves them. Inserting, removing and spanning change
 * the areas of the cells, have `fill_gaps` put empty cells on uncovered places, and end in
 * `finish_grid_edit`, which renews the connections, repairs the selection and emits
 * `grid_changed`. Loading and copying also end there, but fill no gaps. A swap leaves the set of
 * cells alone and just emits the signal.
 */
#include "model/page.h"

namespace koralu {
namespace {

// Gives a shared pointer, or null when nothing matches. Where a file has two cells cover one
// place, the one earlier in the list wins.
Page::CellPtr first_cell(const std::vector<Page::CellPtr>& cells, auto matches) {
    const auto found = std::ranges::find_if(cells, [&](const Page::CellPtr& cell) { return matches(*cell); });
    return found != cells.end() ? *found : nullptr;
}

} // namespace

// `insert_line` tells the two axes apart by address, so they must be passed by reference: a copy
// of `ROWS` would be taken for columns.
const Page::Axis Page::ROWS{&Page::n_rows_, &GridArea::row, &GridArea::row_span};
const Page::Axis Page::COLS{&Page::n_cols_, &GridArea::col, &GridArea::col_span};

Page::Page(std::shared_ptr<BoardStyle> board_style, int n_rows, int n_cols)
    : board_style_(std::move(board_style)), n_rows_(n_rows), n_cols_(n_cols) {
    if (board_style_) {
        style = board_style_->page_style;
        // A change to the board's list may have deleted a style that a cell still uses, so each
        // cell looks its style up again.
        style_connections_ += board_style_->cell_style_list.changed.connect([this] {
            for (const CellPtr& cell : cells_)
                resolve_style(*cell);
        });
    }
    fill_gaps();
    finish_grid_edit({});
}

Page::CellPtr Page::cell_at(int row, int col) const {
    return first_cell(cells_, [=](const Cell& cell) { return cell.area.row == row && cell.area.col == col; });
}

Page::CellPtr Page::cell_covering(int row, int col) const {
    return first_cell(cells_, [=](const Cell& cell) { return cell.area.covers(row, col); });
}

// `pos` may equal the count, which appends a line. A cell that spans the position keeps its span:
// with `pos` 1, a cell on rows 0 and 1 stays there, those starting at row 1 move to row 2, and the
// gap that opens below the spanning cell is filled.
void Page::insert_line(const Axis& axis, int pos) {
    const int across = &axis == &ROWS ? n_cols_ : n_rows_;
    if (pos < 0 || pos > this->*axis.count || !is_valid_grid(this->*axis.count + 1, across))
        return;
    for (const CellPtr& cell : cells_)
        if (cell->area.*axis.start >= pos)
            ++(cell->area.*axis.start);
    ++(this->*axis.count);
    fill_gaps();
    finish_grid_edit({});
}

void Page::remove_line(const Axis& axis, int pos) {
    if (pos < 0 || pos >= this->*axis.count || this->*axis.count == 1)
        return;
    GridArea neighbour = selected_cell() ? selected_cell()->area : GridArea{};
    neighbour.*axis.start = std::max(pos - 1, 0);

    // A cell that starts in the line goes entirely, even if it spans further lines; `fill_gaps`
    // covers what it leaves.
    std::erase_if(cells_, [&](const CellPtr& cell) { return cell->area.*axis.start == pos; });
    for (const CellPtr& cell : cells_) {
        int &start = cell->area.*axis.start, &span = cell->area.*axis.span;
        if (start > pos)
            --start;
        else if (pos < start + span)
            --span;
    }
    --(this->*axis.count);
    fill_gaps();
    finish_grid_edit(neighbour);
}

void Page::set_cell_span(Cell& cell, int row_span, int col_span) {
    const GridArea area{cell.area.row, cell.area.col, row_span, col_span};
    if (row_span < 1 || col_span < 1 || area.end_row() > n_rows_ || area.end_col() > n_cols_)
        return;
    cell.area = area;
    std::erase_if(cells_, [&](const CellPtr& other) {
        return other.get() != &cell && area.covers(other->area.row, other->area.col);
    });
    // Cells starting inside the area are gone by now, so one that still overlaps starts above it
    // or to its left, and the cut leaves a span of at least 1. For an area from row 2, a cell at
    // row 0 with a row span of 4 is cut to 2. What it covered beyond the area is left to
    // `fill_gaps`.
    for (const CellPtr& other : cells_) {
        if (other.get() == &cell || !other->area.overlaps(area))
            continue;
        if (other->area.row < area.row)
            other->area.row_span = area.row - other->area.row;
        else
            other->area.col_span = area.col - other->area.col;
    }
    fill_gaps();
    finish_grid_edit(area);
}

void Page::swap_cells(Cell& a, Cell& b) {
    if (&a == &b)
        return;
    // Just the areas change hands: the order in `cells_`, the connections and the selection stay
    // with the cells, so `finish_grid_edit` is not needed.
    std::swap(a.area, b.area);
    grid_changed.emit();
}

void Page::fill_gaps() {
    std::vector<bool> covered(n_rows_ * n_cols_);
    for (const CellPtr& cell : cells_)
        for (int row = cell->area.row; row < std::min(cell->area.end_row(), n_rows_); ++row)
            for (int col = cell->area.col; col < std::min(cell->area.end_col(), n_cols_); ++col)
                covered[row * n_cols_ + col] = true;
    // Places count along the rows: in a grid of 3 columns, place 7 is row 2, column 1. New cells
    // go to the end of `cells_` and have no connections until `watch_cells` runs.
    for (int place = 0; place < n_rows_ * n_cols_; ++place)
        if (!covered[place])
            cells_.emplace_back(std::make_shared<Cell>())->area = {place / n_cols_, place % n_cols_};
}

// `to_select` is where the selection goes if its cell is no longer on the page.
void Page::finish_grid_edit(GridArea to_select) {
    // Comes before the signals below, so that their handlers find new cells with their styles
    // resolved and their changes watched.
    watch_cells();
    if (std::ranges::count(cells_, selected_cell()) == 0) {
        const CellPtr there = cell_covering(to_select.row, to_select.col);
        // A page from a file may have no cell at the wanted place; the first cell then serves, and
        // null remains for a page without cells.
        selected_cell = there || cells_.empty() ? there : cells_.front();
    }
    grid_changed.emit();
}

void Page::watch_cells() {
    // Without this, cells that stay would report each change once more after every edit.
    cell_connections_.clear();
    for (const CellPtr& owner : cells_) {
        Cell& cell = *owner;
        resolve_style(cell);
        // Connected before the handler that emits `cell_look_changed`, so that a style of another
        // board is replaced before listeners hear of the change.
        cell_connections_ += cell.style.changed.connect([this, &cell] { resolve_style(cell); });
        for (auto* changed : {&cell.picture.changed, &cell.text.changed, &cell.text_alpha.changed})
            cell_connections_ += changed->connect([this, &cell] { cell_content_changed.emit(cell); });
        for (auto* changed :
             {&cell.style.changed, &cell.disabled.changed, &cell.sensitive.changed, &cell.hide_completely.changed})
            cell_connections_ += changed->connect([this, &cell] { cell_look_changed.emit(cell); });
    }
}

void Page::resolve_style(Cell& cell) const {
    // A page without a board leaves the styles as they are, which is what lets a snapshot keep a
    // deleted one.
    if (board_style_ && !cell.uses_custom_style())
        cell.style = board_style_->cell_style_list.resolve(cell.style);
}

void Page::index_text_contents() {
    // A sorted copy, because the order of `cells_` itself decides the numbers under which cells
    // are saved.
    std::vector<CellPtr> in_reading_order = cells_;
    std::ranges::stable_sort(in_reading_order, {},
                             [](const CellPtr& cell) { return std::pair(cell->area.row, cell->area.col); });

    // The counts start afresh, but the offsets stay, so renumbering does not turn the page back.
    text_predict.n_cells = notes.n_cells = answers.n_cells = 0;
    for (const CellPtr& cell : in_reading_order) {
        if (cell->disabled)
            continue;
        int& number = cell->text_content()->index;
        switch (cell->content_kind()) {
        // A prediction adds the offset itself, since that changes with every letter typed.
        case ContentKind::TEXT_PREDICT: number = text_predict.n_cells++; break;
        // With an offset of 6, three enabled cells get 6, 7 and 8, and the count of 3 lets
        // `advance` go on to 9.
        case ContentKind::NOTES: number = notes.offset + notes.n_cells++; break;
        case ContentKind::ANSWERS: number = answers.offset + answers.n_cells++; break;
        default: break;
        }
    }
}

void Page::update_text_contents(Player& player, std::optional<ContentKind> only) {
    for (const CellPtr& cell : cells_)
        if (!cell->disabled && (!only || cell->content_kind() == only))
            cell->text_content()->update_content(player, *cell);
}

void Page::copy_content_from(const Page& source, bool copy_uid) {
    std::vector<CellPtr> copies;
    for (const CellPtr& cell : source.cells_)
        copies.push_back(copy_of(*cell, copy_uid));
    off_grid_.clear();
    for (const CellPtr& cell : source.off_grid_)
        off_grid_.push_back(copy_of(*cell, copy_uid));

    copy_style_choice(source, copy_uid);
    // The source may follow another board or none, so a page without a custom style takes that of
    // its own board again.
    if (board_style_ && !uses_custom_style())
        style = board_style_->page_style;
    bg_picture = source.bg_picture;
    n_rows_ = source.n_rows_;
    n_cols_ = source.n_cols_;
    cells_ = std::move(copies);

    // After an undo, the selection stays on what the user sees as the same cell.
    const CellPtr same = first_cell(
        cells_, [this](const Cell& cell) { return selected_cell() && cell.uid() == selected_cell()->uid(); });
    // The selection still points to a cell from before the copy, which is no longer in `cells_`,
    // so `finish_grid_edit` picks the one that covers this area's top left place.
    finish_grid_edit(same ? same->area : GridArea{});
}

void Page::copy_from(const UndoSource& source, bool copy_uid) {
    const auto* other = begin_copy<Page>(source, copy_uid, "Page");
    if (!other)
        return;
    index = other->index;
    tab = other->tab;
    name = other->name;
    copy_content_from(*other, copy_uid);
}

std::shared_ptr<Page> Page::from_file(std::shared_ptr<BoardStyle> board_style, const BoardBoardFile& file,
                                      const std::string& group) {
    const KeyFile& keys = file.key_file;
    int n_rows = keys.get_int(group, "n_rows", 0), n_cols = keys.get_int(group, "n_cols", 0);
    if (!is_valid_grid(n_rows, n_cols))
        n_rows = n_cols = 0; // Missing, or absurd. The cells are kept all the same.

    const auto page = std::make_shared<Page>(std::move(board_style));
    page->index = keys.get_int(group, "index", 0);
    page->tab = keys.get_int(group, "tab", 0);
    page->name = keys.get_string(group, "name");
    page->bg_picture = file.get_resource_picture({group, "bg_picture"});
    page->load_custom_style(keys, group);
    page->n_rows_ = n_rows;
    page->n_cols_ = n_cols;
    // The constructor has made a 1 x 1 grid with an empty cell, which must not mix with those of
    // the file.
    page->cells_.clear();

    // The cells are taken as the file lists them: a place that none covers stays empty, and one that two cover
    // stays so too. A cell group that is missing is no cell.
    const CellStyleList* styles = page->board_style_ ? &page->board_style_->cell_style_list : nullptr;
    const std::string kind = group + "Cell";
    for (const int number : file.numbers_present(kind, std::min(keys.get_int(group, "n_cells", 0), MOST_GRID_PLACES))) {
        const auto cell = std::make_shared<Cell>();
        cell->load_from_file(file, numbered_group(kind, number), styles);
        GridArea& area = cell->area;
        // The top left place alone decides whether a cell is in the grid; an excessive span is
        // cut. In 4 rows, a cell at row 3 with a span of 5 gets 1. In a grid of 0 x 0, all cells
        // go to `off_grid_`.
        if (GridArea{0, 0, n_rows, n_cols}.covers(area.row, area.col)) {
            area.row_span = std::clamp(area.row_span, 1, n_rows - area.row);
            area.col_span = std::clamp(area.col_span, 1, n_cols - area.col);
            page->cells_.push_back(cell);
        } else {
            // It could be neither seen nor reached, but it goes back into the file.
            area = {std::clamp(area.row, -1, MOST_GRID_PLACES), std::clamp(area.col, -1, MOST_GRID_PLACES), 1, 1};
            page->off_grid_.push_back(cell);
        }
    }
    page->finish_grid_edit({});
    return page;
}

void Page::save_to_file(BoardBoardFile& file, const std::string& group) const {
    KeyFile& keys = file.key_file;
    keys.set_int(group, "index", index);
    keys.set_int(group, "tab", tab);
    keys.set_string(group, "name", name);
    file.add_resource_picture({group, "bg_picture"}, bg_picture);
    keys.set_int(group, "n_rows", n_rows_);
    keys.set_int(group, "n_cols", n_cols_);
    keys.set_int(group, "n_cells", std::ssize(cells_) + std::ssize(off_grid_));
    save_custom_style(keys, group);
    int number = 0;
    // Numbers run from 1 through both lists without a break. `saved_cell` reverses this, so the
    // two must change together: with 4 cells in the grid, number 5 is the first in `off_grid_`.
    for (const auto* list : {&cells_, &off_grid_})
        for (const CellPtr& cell : *list)
            cell->save_to_file(file, numbered_group(group + "Cell", ++number));
}

std::pair<const Cell*, bool> Page::saved_cell(int number) const {
    if (number >= 1 && number <= std::ssize(cells_))
        return {cells_[number - 1].get(), false};
    number -= std::ssize(cells_);
    if (number >= 1 && number <= std::ssize(off_grid_))
        return {off_grid_[number - 1].get(), true};
    return {nullptr, false};
}

} // namespace koralu
