/*
 * Edits a test player's board through the grid editor and directly, and checks that the undo
 * history brings back each earlier state. A direct change records its entry first and is made
 * after that, since the entry has to hold the state from before. apply() and can() are given the
 * page alone, so its selected cell decides what they act on. One test mixes random edits with undo
 * and redo, and the others fix single rules, such as when entries merge and how many are kept.
 */
#include "player/grid-editor.h"
#include "player/undo-history.h"
#include "support/test-player.h"

#include <random>

namespace koralu::test {
namespace {

using enum GridEdit;

struct Editing : testing::Test, TestPlayer {
    Cell& select(int row, int col) {
        player.page().selected_cell = player.page().cell_covering(row, col);
        return *player.page().selected_cell();
    }
    void apply(GridEdit edit) { player.grid.apply(edit, player.page()); }
    bool can(GridEdit edit) { return player.grid.can(edit, player.page()); }
    int undo_all() {
        int steps = 0;
        for (; player.undo.next_undo(); ++steps)
            player.undo.undo();
        return steps;
    }
    // The key "CellSetText" stays the same whatever the text, which lets typing on one cell run
    // together into a single step.
    void type(Cell& cell, const std::string& text) {
        player.add_undo_entry("type " + text, cell, "CellSetText");
        cell.set_fixed_text(text);
    }

    // As the style editor and the cell editor record them, on the selected cell's style or another.
    void change_styles(unsigned choice, unsigned random, std::size_t step) {
        CellStyleList& styles = player.board().style->cell_style_list;
        Cell& cell = *player.page().selected_cell();
        const auto& any = styles.cell_styles()[random % styles.cell_styles().size()];
        CellStyle& its = random % 3 > 0 && !cell.uses_custom_style() ? *cell.style() : *any;
        const std::string name = "Style " + std::to_string(step);
        if (choice == 26) {
            player.add_undo_entry("cell style", cell);
            cell.style = any;
        } else if (choice == 27) {
            player.add_undo_entry("add cell style", styles);
            styles.add_cell_style(name)->copy_from(its, false);
            styles.rename_cell_style(*styles.cell_styles().back(), name);
        } else if (choice == 28) {
            player.add_undo_entry("rename cell style", its);
            styles.rename_cell_style(its, name);
        } else {
            // Deleting a style that cells use is what puts the pages into the step.
            std::vector<CellStyle*> used;
            for (const auto& other : player.page().cells())
                if (!other->uses_custom_style() && other->style() != styles.default_style())
                    used.push_back(other->style().get());
            player.add_undo_entry("delete cell style", {&styles, &player.board().page_list});
            // The check for an empty list comes before the modulo, which would otherwise divide by
            // zero. A style that three cells use is listed three times, and so is picked more
            // often.
            styles.delete_cell_style(used.empty() || random % 3 == 0 ? its : *used[random % used.size()]);
        }
    }
};

// Full cover and a matching sum are both needed. On a page of 2 rows and 3 columns, six covered
// places with spans that add up to 7 mean that two cells overlap or that one reaches past the
// edge. Place 5 there is row 1, column 2.
bool is_tiled(const Page& page) {
    int covered = 0;
    for (const auto& cell : page.cells())
        covered += cell->area.row_span * cell->area.col_span;
    for (int place = 0; place < page.n_rows() * page.n_cols(); ++place)
        if (!page.cell_covering(place / page.n_cols(), place % page.n_cols()))
            return false;
    return covered == page.n_rows() * page.n_cols();
}

TEST_F(Editing, RandomEditsKeepTheGridWholeAndUndoAndRedoExactly) {
    for (unsigned seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        player.new_board();
        PageList& pages = player.board().page_list;
        put_cell(1, 1, "own style").use_custom_style(std::make_shared<CellStyle>());
        fill_cell(player.page(), 0, 0, "picture").picture = plain_picture(0x123456);
        const std::string first = keys_of(player.board());

        // An entry pushed out at the far end would put the first state out of undo's reach, so the
        // loop takes no more steps than the history holds.
        for (std::size_t step = 0; step < UndoHistory::MOST_ENTRIES; ++step) {
            player.set_page(*pages.pages()[random() % pages.pages().size()]);
            Cell& cell = select(random() % player.page().n_rows(), random() % player.page().n_cols());
            const unsigned choice = random() % 32;
            // Of the numbers 0 to 31, those up to SHRINK_ROW are grid edits by their enum value,
            // and the rest up to 20 type text. Further down, 30 and 31 must be tested before the
            // branch from 26 up, which would take them too.
            if (choice <= unsigned(SHRINK_ROW)) {
                apply(GridEdit(choice));
            } else if (choice <= 20) {
                type(cell, std::to_string(step));
                // This comes after the entry was made, so undoing the typing gives back the
                // disabled state as well.
                cell.disabled = false;
            } else if (choice == 21) {
                player.add_undo_entry("restyle", *cell.style());
                cell.style()->text_font_size = 10 + step;
            } else if (choice == 22) {
                player.undo.undo();
            } else if (choice >= 30) {
                // Redone steps are undone again later, so chains of both are checked.
                player.undo.redo();
            } else if (choice >= 26) {
                change_styles(choice, random(), step);
            } else {
                player.add_undo_entry("pages", pages);
                if (choice == 23)
                    player.add_page_full("Page");
                else if (choice == 24)
                    pages.move_page(player.page(), 0);
                else
                    pages.remove_page(player.page().index);
            }
            // Removing a page or undoing a step can take away the page or the selected cell that
            // the player was on, and the player must then have moved to ones that are still there.
            ASSERT_TRUE(pages.contains(player.page()));
            ASSERT_TRUE(is_tiled(player.page()));
            ASSERT_EQ(std::ranges::count(player.page().cells(), player.page().selected_cell()), 1);
        }

        // Down to the start, up again and down again: each step lands where it did the first time.
        std::vector<std::string> states{keys_of(player.board())};
        // states runs backwards in time, from the board as the random steps left it to the start.
        // After three undos it holds four boards, so the redos compare with indexes 2, 1 and 0,
        // and the last undos with 1, 2 and 3.
        while (player.undo.next_undo()) {
            player.undo.undo();
            states.push_back(keys_of(player.board()));
        }
        ASSERT_EQ(states.back(), first);
        for (std::size_t step = states.size() - 1; step > 0; --step) {
            player.undo.redo();
            ASSERT_EQ(keys_of(player.board()), states[step - 1]) << "redo to step " << step - 1;
        }
        for (std::size_t step = 1; step < states.size(); ++step) {
            player.undo.undo();
            ASSERT_EQ(keys_of(player.board()), states[step]) << "undo to step " << step;
        }
    }
}

TEST_F(Editing, LikeChangesMergeOnlyOnOneObjectAndAtTheEndOfTheHistory) {
    Cell &a = put_cell(0, 0, ""), &b = put_cell(0, 1, "");
    type(a, "h");
    type(a, "hi");
    EXPECT_EQ(player.undo.next_undo(), "type hi");
    type(b, "x");
    // Undoing b's text leaves a redo step ahead of "type hi". Typing "hit" must then drop that
    // step and start an entry of its own; had it merged, the next undo would go straight to the
    // empty text.
    player.undo.undo();
    type(a, "hit");
    EXPECT_FALSE(player.undo.next_redo());
    player.undo.undo();
    EXPECT_EQ(a.text(), "hi");
    player.undo.undo();
    EXPECT_EQ(a.text(), "");
}

TEST_F(Editing, EveryChangeMarksTheBoardModified) {
    Cell& cell = put_cell(0, 0, "");
    const std::function<void()> changes[] = {[&] { type(cell, "new"); }, [&] { type(cell, "merged"); },
                                             [&] { player.undo.undo(); }, [&] { player.undo.redo(); }};
    for (const auto& change : changes) {
        player.board().modified = false;
        change();
        EXPECT_TRUE(player.board().modified());
    }
}

TEST_F(Editing, TheHistoryIsBoundedByItsLengthAndByItsOwnWeight) {
    // Entries without a key stay apart though their names are alike, so the ten oldest of the 60
    // must have been dropped.
    for (int change = 0; change < 60; ++change)
        player.add_undo_entry("change", player.page());
    EXPECT_EQ(undo_all(), 50);

    // This limit goes by cells: room for three times the page's cells keeps three snapshots of the
    // page list, so of the entries 0 to 9 the last three remain.
    UndoHistory small(3 * player.page().cells().size());
    small.start_over(player.board());
    for (int change = 0; change < 10; ++change)
        small.add_entry(std::to_string(change), player.board().page_list);
    for (const char* kept : {"9", "8", "7"}) {
        EXPECT_EQ(small.next_undo(), kept);
        small.undo();
    }
    EXPECT_FALSE(small.next_undo());
}

TEST_F(Editing, UndoTurnsToTheChangedPageAndFindsAPageStyleThatNoPageUses) {
    Page& home = player.page();
    Page& other = *player.board().page_list.add_page("Other");
    // With custom styles on both pages, no page leads to the board's own page style, and undo has
    // to find it another way.
    for (Page* page : {&home, &other})
        page->use_custom_style(std::make_shared<PageStyle>());
    PageStyle& shared = *player.board().style->page_style;
    const int border = shared.border;
    player.add_undo_entry("border", shared);
    shared.border = border + 1;
    type(*other.cell_at(0, 0), "there");

    // The text is undone first and turns the player to the other page. The border has no page to
    // turn to, so the player stays there.
    undo_all();
    EXPECT_EQ(&player.page(), &other);
    EXPECT_EQ(shared.border(), border);
}

TEST_F(Editing, UndoingStyleChangesGivesEachCellItsStyleAgainAndStaysOnThePage) {
    CellStyleList& styles = player.board().style->cell_style_list;
    const auto animals = styles.add_cell_style("Animals");
    player.set_page(*player.board().page_list.add_page("Zoo"));
    const auto zoo = player.page().shared_from_this();
    Cell& cat = put_cell(0, 0, "cat");
    cat.style = animals;
    type(cat, "dog");
    player.add_undo_entry("rename cell style", *animals);
    styles.rename_cell_style(*animals, "Pets");
    player.add_undo_entry("add cell style", styles);
    styles.add_cell_style("Birds");
    player.add_undo_entry("delete cell style", {&styles, &player.board().page_list});
    styles.delete_cell_style(*animals);

    // Looks the cell up at each call, so that the checks don't rely on the same Cell object living
    // through a restored page list.
    const auto style_of_cat = [&] { return zoo->cell_at(0, 0)->style(); };
    player.undo.undo();
    EXPECT_EQ(&player.page(), zoo.get());
    EXPECT_EQ(style_of_cat()->name(), "Pets");
    player.undo.redo();
    EXPECT_EQ(style_of_cat(), styles.default_style());
    player.undo.undo();
    EXPECT_EQ(style_of_cat()->name(), "Pets");
    undo_all();
    EXPECT_EQ(&player.page(), zoo.get());
    EXPECT_EQ(zoo->cell_at(0, 0)->text(), "cat");
    EXPECT_EQ(style_of_cat()->name(), "Animals");
    EXPECT_EQ(style_of_cat(), styles.style_from_name("Animals"));
}

TEST_F(Editing, MovingAndGrowingRespectTheSpan) {
    const int last_col = player.page().n_cols() - 1;
    put_cell(0, last_col, "right");
    Cell& cell = select(0, last_col - 2);
    EXPECT_FALSE(can(SHRINK_COL) || can(MOVE_UP) || can(COPY) || can(PASTE));
    apply(GROW_COL);
    // If last_col is 4, the cell has grown over columns 2 and 3 and now trades places with the one
    // at 4. At the last column it can be only one wide, so "right" gets the wide place.
    apply(MOVE_RIGHT);
    EXPECT_EQ(cell.area.col, last_col);
    EXPECT_EQ(select(0, last_col - 2).text(), "right");
    // The check above has moved the selection to "right", so this grows that cell over the last
    // column, where it meets the edge.
    apply(GROW_COL);
    EXPECT_FALSE(can(MOVE_RIGHT) || can(GROW_COL));
}

TEST_F(Editing, TheClipboardOutlivesItsBoardAndEachPasteIsANewCell) {
    Cell& cut = put_cell(0, 0, "cat");
    cut.picture = plain_picture(0xFF0000);
    cut.use_custom_style(std::make_shared<CellStyle>());
    apply(CUT);
    EXPECT_TRUE(cut.disabled && cut.text().empty() && !cut.uses_custom_style());

    player.new_board();
    Cell& first = select(0, 0);
    apply(PASTE);
    Cell& second = select(0, 1);
    apply(PASTE);
    EXPECT_EQ(second.text(), "cat");
    EXPECT_NE(first.style()->uid(), second.style()->uid());
    ASSERT_EQ(player.board().save_to_file(scratch("b.koralu")), BoardResult::OK);
    ASSERT_TRUE(player.open_board(scratch("b.koralu"), true));
    EXPECT_EQ(select(0, 1).picture()->source_size().width, 20);
}

TEST_F(Editing, ANewPageLeadsBackEvenWithoutAStyleForThat) {
    CellStyleList& styles = player.board().style->cell_style_list;
    const auto bound = styles.style_from_command_type("CmdJumpBack");
    EXPECT_EQ(player.add_page_full("A").cell_at(0, 0)->style(), bound);
    styles.delete_cell_style(*bound);
    // With the bound style gone, the first cell of a new page falls back on the default style, but
    // must still be enabled and carry its command.
    const Cell& back = *player.add_page_full("B").cell_at(0, 0);
    EXPECT_EQ(back.style(), styles.default_style());
    EXPECT_TRUE(!back.disabled && back.has_commands() && back.text() == "Back");
}

} // namespace
} // namespace koralu::test
