// An `Access` in play mode on a page of its own, with no widget and a clock that the test moves.
#pragma once

#include "support/fake-classes.h"
#include "support/manual-clock.h"
#include "view/access/access.h"

namespace koralu::test {

// A letter is a cell that says it, a dot an empty place, and "<" more of the cell to the left.
inline std::shared_ptr<Page> add_page(Board& board, const std::vector<std::string>& rows) {
    board.style->page_n_rows = std::ssize(rows);
    board.style->page_n_cols = std::ssize(rows.front());
    const auto page = board.page_list.add_page("Page");
    for (int row = 0; row < page->n_rows(); ++row)
        for (int col = 0; col < page->n_cols(); ++col)
            if (const char letter = rows[row][col]; letter == '<') {
                Cell& wide = *page->cell_covering(row, col - 1);
                page->set_cell_span(wide, 1, wide.area.col_span + 1);
            } else if (letter != '.') {
                fill_cell(*page, row, col, {letter});
            }
    return page;
}

struct AccessRig {
    AccessRig() {
        access.activator.cell_activated.connect([this](Cell& cell) { chosen += cell.text(); });
        access.activator.bar_activated.connect([this] { chosen += "="; });
    }

    void play(const std::vector<std::string>& rows) { play(add_page(*board, rows)); }
    void play(const std::shared_ptr<Page>& page) {
        access.show_page(page, {*page, {1680, 1000}, 1680, preferences.comm_mode});
        access.edit_mode = false;
        access.keys.forget();
    }

    void tap(unsigned key) {
        access.press_key(key, key, false);
        access.keys.release(key);
    }

    Cell& cell(int row, int col) const { return *access.targets.page->cell_covering(row, col); }
    Point centre(int row, int col) const {
        const Rect box = access.targets.layout.box(cell(row, col).area);
        return {box.x + box.width / 2.0, box.y + box.height / 2.0};
    }

    // In both, "=" stands for the bar.
    std::string chosen;
    std::string highlight() const {
        std::string letters;
        for (const Target& target : access.scanner.highlighted())
            letters += target.is_bar() ? "=" : target.cell->text();
        std::ranges::sort(letters);
        return letters.empty() ? "-" : letters;
    }

    std::unique_ptr<Board> board = make_board();
    Preferences preferences;
    Property<bool> speaking;
    ManualClock clock;
    Access access{preferences, speaking, clock};
};

} // namespace koralu::test
