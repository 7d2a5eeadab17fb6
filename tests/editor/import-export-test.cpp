/*
 * Checks how pages leave and enter a board: copied from another board, or written to a PDF. The
 * import tests build a source board beside the open one and copy pages either through the dialog
 * or by calling import_pages() directly, then look at jumps, pictures and styles in the copies.
 * Jumps refer to pages by index, so a copy needs new numbers wherever its target came along. The
 * export tests script the page selection and the file dialog over several calls, then look at the
 * files and at the page still shown.
 */
#include "base/paths.h"
#include "commands/jump.h"
#include "dialogs/editor/edit-cell.h"
#include "dialogs/editor/export-pdf.h"
#include "dialogs/editor/import-board.h"
#include "dialogs/editor/import-pages.h"
#include "editor-rig.h"
#include "pickers/pages.h"

namespace koralu::test {
namespace {

using Indexes = std::vector<int>;

// Gives the page one cell with a jump for each target, in order; jumps_of() reads the same cell
// back, so the two lists can be compared directly.
void add_jumps(Page& page, const Indexes& targets) {
    Cell& cell = fill_cell(page, 0, 0, "go");
    for (const int target : targets) {
        const auto jump = std::make_shared<CmdJump>();
        jump->page_index = target;
        cell.add_command(jump);
    }
}

Indexes jumps_of(const Page& page) {
    Indexes targets;
    // Commands of other kinds give a null pointer here and are skipped.
    for (const auto& command : page.cell_at(0, 0)->commands())
        if (const auto* jump = dynamic_cast<CmdJump*>(command.get()))
            targets.push_back(jump->page_index);
    return targets;
}

// The rows are positions in the icon view, counted from 0. "OK" has to be insensitive at first, so
// this fits only a dialog that opens with nothing selected.
DialogAnswers::Step select_pages(const Indexes& rows) {
    return [=](Gtk::Dialog& dialog) {
        EXPECT_FALSE(find(dialog, "OK").is_sensitive());
        screenshot(dialog, dialog.get_title());
        for (const int row : rows)
            find<UiIconView>(dialog).select_path(Gtk::TreePath(std::to_string(row)));
        click(dialog, "OK");
    };
}

struct Import : EditorRig {
    Board& board = player.board();
    std::unique_ptr<Board> source = make_board();
    Page& home = *source->page_list.home_page();
};

TEST_F(Import, CopiesJumpToEachOtherAndOutliveTheirBoard) {
    add_jumps(player.page(), {-1, -2, 2});
    // In the source, index 0 is the home page, 1 "Left out" and 2 "Food". Home therefore jumps to
    // a page that is copied, to one that is not, and to -1; "Food" jumps to home and to itself.
    add_jumps(home, {2, 1, -1});
    source->page_list.add_page("Left out");
    add_jumps(*source->page_list.add_page("Food"), {0, 2});
    home.cell_at(0, 0)->picture = plain_picture(0x3366CC);
    // As the import reads it: into a folder of its own, while the open board's stays the current one.
    ASSERT_EQ(source->save_to_file(scratch("source.koralu")), BoardResult::OK);
    source.reset();
    MediaFolder::set_current(board.media_folder);
    auto read = std::make_unique<Board>();
    ASSERT_EQ(read->load_from_file(scratch("source.koralu")), BoardResult::OK);
    const std::string before = keys_of(board);

    // One answer for each of the two calls. Rows 2 and 0 are "Food" and home, yet the copies end
    // up in the order of the source, home first.
    DialogAnswers answers{press("Cancel"), select_pages({2, 0})};
    dlg_import_board(player, nullptr, *read);
    EXPECT_FALSE(board.modified());
    dlg_import_board(player, nullptr, *read);
    // The board that was read goes away before the checks, so the copies must not depend on
    // anything it owned.
    read.reset();
    // The open board already has a "Home", so the copy gets a number.
    EXPECT_EQ(player.page().name(), "Home 1");
    EXPECT_EQ(MediaFolder::current(), board.media_folder);
    // A picture made now lands in the open board's folder, which shows that the import has not
    // left another one current.
    EXPECT_EQ(plain_picture(0x00FF00).media().folder, board.media_folder);

    // Saving and loading again shows that the new numbers and the picture are in the file, not
    // just in memory.
    Board saved;
    ASSERT_EQ(board.save_to_file(scratch("merged.koralu")), BoardResult::OK);
    ASSERT_EQ(saved.load_from_file(scratch("merged.koralu")), BoardResult::OK);
    const auto& pages = saved.page_list.pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(jumps_of(*pages[0]), (Indexes{-1, -2, 2}));
    // Targets 2, 1 and -1 have become the copy of "Food", -1 for the page left behind, and -1 as
    // before.
    EXPECT_EQ(jumps_of(*pages[1]), (Indexes{pages[2]->index, -1, -1}));
    EXPECT_EQ(jumps_of(*pages[2]), (Indexes{pages[1]->index, pages[2]->index}));
    EXPECT_EQ(pages[1]->cell_at(0, 0)->picture().value().source_size(), (Size{20, 20}));

    // Both pages come in as a single step.
    EXPECT_EQ(undo_all(), Texts{"import board"});
    EXPECT_EQ(keys_of(board), before);
}

TEST_F(Import, AJumpWhosePageStayedBehindSaysSoAndKeepsItsTarget) {
    add_jumps(home, {1});
    source->page_list.add_page("Left out");
    Page& copy = *import_pages(board, {source->page_list.home_page()}, ImportStyles::AS_CUSTOM).at(0);
    player.set_page(copy);
    Cell& cell = *copy.cell_at(0, 0);
    auto& jump = dynamic_cast<CmdJump&>(*cell.commands().back());
    const int target = jump.page_index;
    // Without this the test would prove nothing: the index kept by the copy must not happen to
    // belong to a page of the open board.
    ASSERT_FALSE(board.page_list.page_by_index(target));
    EXPECT_EQ(jump.to_string(player, cell), ui_leads_nowhere());

    // The first answer serves dlg_edit_cell(), the second jump.configure(). Pressing "OK" there
    // without choosing a page must leave the target as it is.
    DialogAnswers answers{work([](Gtk::Dialog& dialog) { screenshot(dialog, "edit-cell-jump-nowhere"); }),
                          [](Gtk::Dialog& dialog) {
                              find(dialog, ui_leads_nowhere());
                              screenshot(dialog, "jump-nowhere");
                              click(dialog, "OK");
                          }};
    dlg_edit_cell(player, nullptr, cell);
    EXPECT_TRUE(jump.configure(player, player.window, cell));
    EXPECT_EQ(jump.page_index(), target);
}

TEST_F(Import, StylesAreKeptAsCustomOnesOrConvertedByName) {
    CellStyleList& styles = source->style->cell_style_list;
    // 77 serves as a mark: where it turns up in a copy, the style came from the source board.
    home.style()->border = 77;
    home.cell_at(0, 0)->style = styles.style_from_name("Jump");
    home.cell_at(0, 1)->style = styles.add_cell_style("Unknown here");
    for (const auto& style : styles.cell_styles())
        style->text_font_size = 77;

    // Each expectation compares with "kept", so one line covers both modes. "Jump" exists in both
    // boards and can be converted by name; "Unknown here" has no counterpart, so its cell keeps a
    // custom style even with CONVERT.
    for (const ImportStyles mode : {ImportStyles::AS_CUSTOM, ImportStyles::CONVERT}) {
        const Page& copy = *import_pages(board, source->page_list.pages(), mode).at(0);
        const bool kept = mode == ImportStyles::AS_CUSTOM;
        EXPECT_EQ(copy.style()->border() == 77, kept);
        EXPECT_EQ(copy.cell_at(0, 0)->style()->name(), "Jump");
        EXPECT_EQ(copy.cell_at(0, 0)->uses_custom_style(), kept);
        // A converted cell is drawn, and edited, with this board's style and no longer with the other's.
        EXPECT_EQ(copy.cell_at(0, 0)->style()->text_font_size() == 77, kept);
        EXPECT_EQ(copy.cell_at(0, 0)->style() == board.style->cell_style_list.style_from_name("Jump"), !kept);
        EXPECT_EQ(copy.cell_at(1, 1)->style() == board.style->cell_style_list.default_style(), !kept);
        EXPECT_TRUE(copy.cell_at(0, 1)->uses_custom_style());
        EXPECT_EQ(copy.cell_at(0, 1)->style()->text_font_size(), 77);
    }
}

using Export = EditorRig;

TEST_F(Export, TheSelectedPagesAreWrittenOrTheFailureIsTold) {
    for (const char* name : {"Еда", "Left out", "Más"})
        fill_cell(*player.board().page_list.add_page(name), 0, 0, name).picture = plain_picture(0x3366CC);
    const Path locked = util_user_doc_filename("locked.pdf");
    ASSERT_TRUE(util_set_file_contents(locked, "kept"));
    // The file exists but cannot be written, so the export first asks about replacing it and then
    // fails.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    // The first three answers are two for one export and the start of the next, which selects its
    // pages by keyboard. Rows 3 and 1 are "Más" and "Еда", as "Home" is row 0, hence a count of 2
    // below.
    DialogAnswers answers{select_pages({3, 1}), save_as("pages"), send("key ctrl+a Tab Return"),
                          save_as("locked"),    press("Yes"),     read_and("Could not create " + locked.string())};
    dlg_export_pdf(player, nullptr);
    const std::string pdf = read_file(util_user_doc_filename("pages.pdf")).value();
    EXPECT_TRUE(pdf.find("/Count 2") != pdf.npos && pdf.find("/MediaBox [ 0 0 1680 945 ]") != pdf.npos);
    dlg_export_pdf(player, nullptr);
    EXPECT_EQ(player.page().name(), "Home");
}

TEST_F(Export, CancellingWritesNothingAndAnUpperCaseSuffixIsNotTheOne) {
    Page& shown = *player.board().page_list.add_page("Más");
    // Shows a page other than the home page, so that an export which moved the player elsewhere
    // would be noticed.
    player.set_page(shown);
    const auto files = [] { return list_folder(util_user_doc_filename()); };
    const auto before = files();
    // The first call is cancelled at the pages, the second at the file name, and the third goes
    // through.
    DialogAnswers answers{press("Cancel"), select_pages({0}), press("Cancel"), select_pages({1}), save_as("Mine.PDF")};
    dlg_export_pdf(player, nullptr);
    dlg_export_pdf(player, nullptr);
    EXPECT_EQ(files(), before);
    EXPECT_EQ(&player.page(), &shown);
    EXPECT_FALSE(player.board().modified());

    dlg_export_pdf(player, nullptr);
    // Only a lower-case ".pdf" counts as the suffix, so another one is appended to "Mine.PDF".
    EXPECT_TRUE(file_exists(util_user_doc_filename("Mine.PDF.pdf")));
    EXPECT_EQ(&player.page(), &shown);
}

} // namespace
} // namespace koralu::test
