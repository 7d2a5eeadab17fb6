// Boards as hand edits and other programs damage them, each as small as shows its damage, and what opening it gives.
#pragma once

#include "base/scramble.h"
#include "base/text.h"
#include "base/zip.h"
#include "model/board.h"

#include <functional>
#include <gtest/gtest.h>

namespace koralu::test {

// Two pages. The first has "hello", with a picture and a command, and "bye"; the second has "apple".
inline const std::string WHOLE_BOARD = "[Board]\nn_pages=2\nn_cell_styles=1\n"
                                       "[CellStyle1]\nname=Plain\n"
                                       "[Page1]\nname=Home\nn_rows=2\nn_cols=2\nn_cells=2\n"
                                       "[Page1Cell1]\nrow=0\ncol=0\ntext=hello\npicture=red\nn_commands=1\n"
                                       "[Page1Cell1Command1]\ncommand=CmdSay\n"
                                       "[Page1Cell2]\nrow=1\ncol=1\ntext=bye\n"
                                       "[Page2]\nindex=1\nname=Food\nn_rows=1\nn_cols=1\nn_cells=1\n"
                                       "[Page2Cell1]\nrow=0\ncol=0\ntext=apple\n";

// Packs the keys and one picture as a board file. The entry "res/red" answers to "picture=red" of
// the "hello" cell, so renaming one means renaming the other.
inline std::string board_file_bytes(const std::string& keys, const std::string& picture_png) {
    ZipWriter zip;
    zip.add_file("board", keys);
    zip.add_folder("res/");
    zip.add_file("res/red", picture_png);
    return scramble_board(zip.to_bytes().value());
}

struct DamagedBoard {
    const char* damage;
    // Replacements in the keys of the whole board, each of text that it holds once.
    std::vector<std::pair<std::string, std::string>> edits;
    // Of the board as it opens.
    std::function<void(const Board&)> check;

    // The edits run in order, each on the result of the one before, so a later one can also match
    // text that an earlier one put in. Short text such as "row=0" stands in several groups, which
    // is why some edits quote whole runs of lines.
    std::string keys() const {
        std::string keys = WHOLE_BOARD;
        for (const auto& [old, replacement] : edits)
            keys = string_replace(keys, old, replacement);
        return keys;
    }
};

// Gives row and column as digits after each text, in the page's own order of cells, with a space
// after the last too: "hello@00 bye@11 ". A check therefore also fixes the order.
inline std::string texts_of(const Page& page) {
    std::string texts;
    for (const auto& cell : page.cells())
        texts += cell->text() + "@" + std::to_string(cell->area.row) + std::to_string(cell->area.col) + " ";
    return texts;
}

// Counts from 1 as the groups in the file do, so 2 means [Page2]. A number past the last page
// throws.
inline const Page& page_of(const Board& board, std::size_t number) {
    return *board.page_list.pages().at(number - 1);
}

// Built at the first call and kept until the process ends, so references into it stay valid. A gap
// in the numbers does not end the reading: with n_commands=3 and only groups 1 and 3, two commands
// open. The absurd grid is 65536 by 65536 because that product, 2 to the power of 32, wraps to 0
// in 32 bits and would slip past a limit on the product alone.
inline const std::vector<DamagedBoard>& damaged_boards() {
    static const std::vector<DamagedBoard> boards{
        {"a command group is missing",
         {{"n_commands=1\n", "n_commands=3\n"},
          {"[Page1Cell2]", "[Page1Cell1Command3]\ncommand=CmdSay\nsound=elsewhere\n[Page1Cell2]"}},
         [](const Board& board) { EXPECT_EQ(page_of(board, 1).cell_at(0, 0)->commands().size(), 2u); }},
        {"a cell group is missing",
         {{"n_cells=2", "n_cells=3"}},
         [](const Board& board) {
             // The third cell is left out, not replaced by an empty one.
             EXPECT_EQ(texts_of(page_of(board, 1)), "hello@00 bye@11 ");
             EXPECT_EQ(page_of(board, 1).cell_covering(0, 1), nullptr);
         }},
        {"a cell style group is missing, and another lacks keys",
         {{"n_cell_styles=1", "n_cell_styles=2"}},
         [](const Board& board) {
             const auto& styles = board.style->cell_style_list.cell_styles();
             // ASSERT, since the loop below reads the first two styles.
             ASSERT_GE(styles.size(), 2u);
             // The first style has only a name and the second has no group at all, yet both must
             // get the same defaults.
             for (const auto& style : {styles[0], styles[1]}) {
                 EXPECT_EQ(style->outline_thickness, 2u);
                 EXPECT_EQ(style->text_font_family(), "Dosis");
                 EXPECT_EQ(style->bg_color().to_hex(), "FAFAFAFF");
             }
             EXPECT_EQ(styles[0]->name(), "Plain");
         }},
        {"a page has no grid size",
         {{"n_rows=2\nn_cols=2\n", ""}},
         [](const Board& board) {
             // Without a size the grid has no places, so both cells go although their groups are
             // whole. The damage stays on its own page.
             EXPECT_EQ(page_of(board, 1).n_rows() + page_of(board, 1).n_cols(), 0);
             EXPECT_TRUE(page_of(board, 1).cells().empty());
             EXPECT_EQ(texts_of(page_of(board, 2)), "apple@00 ");
         }},
        {"a page's grid is absurd",
         {{"n_rows=2\nn_cols=2\n", "n_rows=65536\nn_cols=65536\n"}},
         [](const Board& board) { EXPECT_EQ(page_of(board, 1).n_rows(), 0); }},
        {"cells overlap, and one lies outside the grid",
         {{"row=1\ncol=1\ntext=bye", "row=0\ncol=0\ncol_span=2\ntext=bye"},
          {"n_cells=2", "n_cells=3"},
          {"[Page2]", "[Page1Cell3]\ntext=nowhere\n[Page2]"}},
         [](const Board& board) { EXPECT_EQ(texts_of(page_of(board, 1)), "hello@00 bye@00 "); }},
        {"a page group is missing",
         {{"n_pages=2", "n_pages=3"}},
         [](const Board& board) {
             // Unlike a missing cell, a missing page still counts and opens as an empty one.
             ASSERT_EQ(board.page_list.pages().size(), 3u);
             EXPECT_EQ(texts_of(page_of(board, 2)), "apple@00 ");
             EXPECT_EQ(page_of(board, 3).n_rows(), 0);
         }},
        {"counts that no file could hold",
         {{"n_pages=2", "n_pages=2000000000"},
          {"n_cell_styles=1", "n_cell_styles=2000000000"},
          {"n_cells=2", "n_cells=2000000000"},
          {"n_commands=1", "n_commands=2000000000"}},
         [](const Board& board) {
             // The count fits in a signed 32-bit number, so it can be read without overflow and
             // has to be refused for its size. Here no empty pages are made up, whereas n_pages=3
             // above gives one.
             EXPECT_EQ(board.page_list.pages().size(), 2u);
             EXPECT_EQ(board.style->cell_style_list.cell_styles()[0]->name(), "Plain");
             EXPECT_EQ(texts_of(page_of(board, 1)), "hello@00 bye@11 ");
             EXPECT_EQ(page_of(board, 1).cell_at(0, 0)->commands().size(), 1u);
         }},
    };
    return boards;
}

} // namespace koralu::test
