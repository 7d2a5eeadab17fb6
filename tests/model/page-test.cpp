/*
 * Edits a page, its cells, their styles and the list of pages, and checks that the board stays
 * consistent. Each test starts from a fresh board held by the fixture, changes it through the page
 * or the lists, and reads areas, tabs, styles and contents back. Where a state has to return, a
 * clone taken before the edits is put back with copy_from.
 */
#include "support/fake-classes.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <random>

namespace koralu::test {
namespace {

// The board comes first because page and styles refer into it, and members are initialised in the
// order of their declaration.
struct PageEditing : testing::Test {
    std::unique_ptr<Board> board = make_board();
    Page& page = *board->page_list.home_page();
    CellStyleList& styles = board->style->cell_style_list;
};

TEST_F(PageEditing, NoRunOfEditsLeavesAGapAnOverlapOrAStraySelection) {
    const std::string before = keys_of(*board);
    const auto snapshot = page.clone();
    // The fixed seed makes a failing step come back in every run.
    std::mt19937 random(1);
    // The limit must be above zero, so the loop relies on the page keeping a row, a column and a
    // cell. Some edits are odd on purpose: spans from below(4) include zero, and a swap may draw
    // the same cell twice.
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    const auto any_cell = [&] { return page.cells()[below(page.cells().size())]; };

    for (int step = 0; step < 1500; ++step) {
        page.selected_cell = any_cell();
        switch (below(7)) {
        case 0: page.insert_row(below(6)); break;
        case 1: page.insert_col(below(6)); break;
        case 2: page.remove_row(below(page.n_rows())); break;
        case 3: page.remove_col(below(page.n_cols())); break;
        case 4: page.swap_cells(*any_cell(), *any_cell()); break;
        default: page.set_cell_span(*any_cell(), below(4), below(4));
        }
        // A matching sum is not enough, since a gap could make up for an overlap; with every place
        // covered as well, neither can exist. In a grid of 5 columns, place 7 is row 1, column 2.
        int places = 0;
        for (const auto& cell : page.cells())
            places += cell->area.row_span * cell->area.col_span;
        ASSERT_EQ(places, page.n_rows() * page.n_cols()) << step;
        for (int place = 0; place < places; ++place)
            ASSERT_TRUE(page.cell_covering(place / page.n_cols(), place % page.n_cols())) << step;
        ASSERT_EQ(std::ranges::count(page.cells(), page.selected_cell()), 1) << step;
    }
    page.copy_from(*snapshot, true);
    EXPECT_EQ(keys_of(*board), before);
}

TEST_F(PageEditing, RemovingARowShrinksWhatCrossesItAndMovesTheSelectionUp) {
    Cell& tall = *page.cell_at(0, 0);
    page.set_cell_span(tall, 3, 1);
    page.selected_cell = page.cell_at(1, 3);
    page.remove_row(1);
    EXPECT_EQ(tall.area, (GridArea{0, 0, 2, 1}));
    EXPECT_EQ(page.selected_cell(), page.cell_at(0, 3));
}

TEST_F(PageEditing, LiveContentsAreNumberedInReadingOrder) {
    for (const int col : {0, 1, 2, 3})
        fill_cell(page, 0, col, "").text_content =
            Registry<TextContent>::create(col == 1 ? "TextContentTextPredict" : "TextContentNotes");
    page.cell_at(0, 2)->disabled = true;
    // The cell filled last now stands first, so numbering by order of filling would fail. Notes
    // count on from their offset, 4 and then 5, passing over the disabled cell, while the
    // prediction gets 0 although its offset was 4 too.
    page.swap_cells(*page.cell_at(0, 0), *page.cell_at(0, 3));
    page.notes.offset = page.text_predict.offset = 4;
    page.index_text_contents();
    for (const auto& [col, index] : {std::pair{0, 4}, {1, 0}, {3, 5}})
        EXPECT_EQ(page.cell_at(0, col)->text_content()->index, index);
    EXPECT_EQ(page.notes.n_cells, 2);
}

TEST_F(PageEditing, ACellNeverKeepsAStyleThatHasLeftTheBoard) {
    Cell& cell = fill_cell(page, 0, 0, "cat");
    cell.style = styles.add_cell_style("Animals");
    Cell clipboard;
    clipboard.copy(cell, false);

    styles.delete_cell_style(*cell.style());
    EXPECT_EQ(cell.style(), styles.default_style());
    cell.copy(clipboard, false);
    EXPECT_EQ(cell.style(), styles.default_style());

    // The clipboard still names the deleted style, so a new style of that name is taken up in its
    // place.
    const auto namesake = styles.add_cell_style("Animals");
    cell.copy(clipboard, false);
    EXPECT_EQ(cell.style(), namesake);

    styles.delete_cell_style(*styles.default_style());
    EXPECT_EQ(styles.default_style()->name(), "Message");
}

TEST_F(PageEditing, ACopyHasIdentitiesOfItsOwnAndASnapshotThoseOfTheOriginal) {
    Cell& cell = fill_cell(page, 0, 0, "cat");
    cell.use_custom_style(std::make_shared<CellStyle>());
    page.custom_style = std::make_shared<PageStyle>();

    for (const bool copy_uid : {false, true}) {
        const auto copy = copy_of(page, copy_uid, board->style);
        const Cell& copied = *copy->cell_at(0, 0);
        EXPECT_TRUE(copied.uses_custom_style());
        EXPECT_EQ(copied.style()->uid() == cell.style()->uid(), copy_uid);
        EXPECT_NE(copied.commands()[0], cell.commands()[0]);
        EXPECT_EQ(copy->style(), board->style->page_style) << "A custom style that is not in use stays so.";
    }
}

TEST_F(PageEditing, TabsStayContiguousAndIndexesAreNeverUsedTwice) {
    PageList& list = board->page_list;
    const auto snapshot = list.clone();
    for (const char* name : {"A", "B", "A"})
        list.add_page(list.new_available_name(name));
    list.remove_page(2);
    list.move_page(*list.page_from_name("A 1"), 0);

    std::string order;
    for (const auto& one : list.pages())
        order += std::to_string(one->tab) + one->name() + ",";
    EXPECT_EQ(order, "0A 1,1Home,2A,");
    // Going back to the snapshot drops the added pages but does not free their indexes, so C gets
    // a number after theirs.
    list.copy_from(*snapshot, true);
    EXPECT_EQ(list.add_page("C")->index, 4);

    // A page of another list, even with an index that one of these has, moves nothing.
    const auto stranger = make_board();
    stranger->page_list.home_page()->index = 4;
    list.move_page(*stranger->page_list.home_page(), 0);
    EXPECT_EQ(list.pages().front()->name(), "Home");
    EXPECT_EQ(list.pages().size(), 2u);
}

TEST_F(PageEditing, ACopyFromAnotherClassIsLoggedAndChangesNothing) {
    Cell& cell = fill_cell(page, 0, 0, "tea");
    const unsigned uid = cell.uid();
    // The complaint arrives as a non-fatal test failure, which the macro catches and compares with
    // the expected text.
    EXPECT_NONFATAL_FAILURE(cell.copy_from(*page.style(), true), "source is Cell");
    EXPECT_NONFATAL_FAILURE(page.copy_from(cell, true), "source is Page");
    EXPECT_EQ(cell.uid(), uid);
    EXPECT_EQ(cell.text(), "tea");
    EXPECT_EQ(page.cells().size(), 15u);
}

} // namespace
} // namespace koralu::test
