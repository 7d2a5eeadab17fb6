/*
 * Drives the dialogs that add, clone, browse and edit pages, and checks the page shown, the page
 * list and the undo history. Nested dialogs, such as a name prompt or a confirmation, take the
 * next scripted answer while the step that opened them waits. The answers are therefore tied to
 * the exact order of clicks, and a click that opens one more dialog shifts all that follow.
 */
#include "dialogs/editor/add-page.h"
#include "dialogs/editor/edit-page.h"
#include "editor-rig.h"
#include "pickers/pages.h"

namespace koralu::test {
namespace {

struct PageDialogs : EditorRig {
    PageList& pages = player.board().page_list;
};

TEST_F(PageDialogs, ANewPageNeedsANewNameAndLeadsBack) {
    // All three answers belong to one call: the taken name brings up the message, then the dialog
    // takes another. "home" is accepted beside "Home", so names differ by case.
    DialogAnswers answers{enter("Home"), read_and("A page with that name"), enter("home")};
    dlg_add_page(player, nullptr);
    EXPECT_EQ(player.page().name(), "home");
    EXPECT_EQ(player.page().cell_at(0, 0)->text(), "Back");
}

TEST_F(PageDialogs, ACloneHasTheCellsOfThePageThatWasSearchedFor) {
    const Cell& original = fill_cell(*pages.add_page("Éxito"), 0, 0, "well done");
    DialogAnswers answers{[](Gtk::Dialog& dialog) {
                              click(dialog, "Clone existing page:");
                              // Opens the choice of a page, which the second answer settles with
                              // "éX": the search ignores case, accents included, and a part of the
                              // name will do. The button must then show "Éxito".
                              click(dialog, "Home");
                              find<UiFlatButton>(dialog, "Éxito");
                              screenshot(dialog, "add-page");
                              enter("Copy")(dialog);
                          },
                          enter("éX")};
    dlg_add_page(player, nullptr);
    EXPECT_EQ(player.page().name(), "Copy");
    EXPECT_EQ(player.page().cell_at(0, 0)->text(), "well done");
    // The clone copies the content but not the identity of the cell.
    EXPECT_NE(player.page().cell_at(0, 0)->uid(), original.uid());
    EXPECT_EQ(undo_all(), Texts{"add page"});
    EXPECT_EQ(pages.pages().size(), 2u);
}

TEST_F(PageDialogs, TheListBearsDeletionsWhileItsThumbnailsAreDrawn) {
    for (int number = 1; number < 200; ++number)
        fill_cell(*pages.add_page("Page " + std::to_string(number)), 1, 1, "word");
    const auto has_thumb = [](const UiRow& row) { return bool(row.pixbuf); };
    DialogAnswers answers{[&](Gtk::Dialog& dialog) {
                              const auto& rows = find<UiTreeView>(dialog).rows();
                              // Removes the last page behind the back of the open list, and
                              // without an undo step.
                              pages.remove_page(199);
                              // The home page asks nothing and stays; row 1, "Page 1", asks and
                              // goes. Of 200 pages, 198 remain.
                              click_row_button(dialog, 0, 1);
                              click_row_button(dialog, 1, 1);
                              EXPECT_TRUE(run_until([&] { return rows.size() == 198; }));
                              EXPECT_EQ(player.page().name(), "Home");
                              EXPECT_TRUE(run_until([&] { return std::ranges::all_of(rows, has_thumb); }));
                              screenshot(dialog, "pages");
                              // With "Page 1" gone, the rows begin with "Home", "Page 2", "Page
                              // 3", so row 2 opens "Page 3".
                              click_row_button(dialog, 2, 2);
                          },
                          read_and("Are you sure you want to remove page 'Page 1'?", "Yes")};
    EXPECT_TRUE(dlg_browse_pages(player, nullptr));
    EXPECT_EQ(player.page().name(), "Page 3");
    EXPECT_EQ(undo_all(), Texts{"remove page"});
    EXPECT_TRUE(pages.page_from_name("Page 1"));
}

TEST_F(PageDialogs, APagesOwnStyleLeavesTheBoardsAloneAndIsKeptForLater) {
    Page& page = player.page();
    // Set directly and before the keys are taken, so the picture is part of the state to which
    // undoing returns.
    page.bg_picture = plain_picture(0x3366CC);
    const std::string before = keys_of(player.board());
    DialogAnswers answers{[](Gtk::Dialog& dialog) {
                              EXPECT_FALSE(find(dialog, "Edit style").is_sensitive());
                              click(dialog, "Rename");
                              EXPECT_EQ(dialog.get_title(), "Edit page - Start");
                              screenshot(dialog, "edit-page");
                              // Removing the image asks for confirmation, the second click
                              // switches to a custom style, and only then can "Edit style" be
                              // used.
                              for (const char* button : {"Remove image", "Use default style", "Edit style"})
                                  click(dialog, button);
                          },
                          enter("Start"), read_and("Are you sure", "Yes"), work(press("Hide bar"), UiDialog::BACK),
                          work([](Gtk::Dialog& dialog) {
                              find(dialog, "(No image selected)");
                              // The first click returns to the default style and the second to the
                              // custom one, whose hidden bar must have survived.
                              click(dialog, "Use default style");
                              click(dialog, "Use default style");
                          })};
    dlg_edit_page(player, nullptr);
    EXPECT_EQ(page.style()->bar_height(), 0);
    EXPECT_NE(player.board().style->page_style->bar_height(), 0);
    EXPECT_EQ(undo_all(), (Texts{"rename page", "remove page background image", "use custom page style",
                                 "hide message bar", "use default page style", "use custom page style"}));
    EXPECT_EQ(keys_of(player.board()), before);
}

} // namespace
} // namespace koralu::test
