/*
 * Opens dialogs with real widgets, answers them with simulated keys and clicks, and checks what
 * each call returns. Such a call blocks until its dialog is answered, so the DialogAnswers holding
 * the steps has to exist beforehand. The steps are used up one per dialog, in the order in which
 * the dialogs appear.
 */
#include "support/manual-clock.h"
#include "support/run-tests.h"
#include "support/widgets.h"
#include "ui/file-chooser.h"
#include "ui/message-dialog.h"

namespace koralu::test {
namespace {

using Type = UiMessageDialogType;
using Response = UiMessageDialogResponse;

TEST(MessageDialog, NeverTakesEscapeOrSilenceForYesOrNo) {
    ManualClock clock;
    // Presses nothing: moving the manual clock on by 8 seconds lets the box's own time limit run
    // out. What silence means depends on the type: OK for a plain OK box, CANCEL for
    // YES_NO_CANCEL.
    const DialogAnswers::Step wait = [&](Gtk::Dialog& box) {
        screenshot(box, "message");
        clock.advance(8s);
    };
    const std::tuple<Type, DialogAnswers::Step, Response> cases[] = {
        {Type::YES_NO_CANCEL, send("key Escape"), Response::CANCEL},
        {Type::YES_NO_CANCEL, press("No"), Response::NO},
        {Type::YES_MAYBE_LATER, press("Maybe later"), Response::NO},
        {Type::YES_NO, press("Yes"), Response::YES},
        {Type::OK, wait, Response::OK},
        {Type::YES_NO_CANCEL, wait, Response::CANCEL}};
    for (const auto& [type, step, expected] : cases) {
        DialogAnswers answers{step};
        EXPECT_EQ(UiMessageDialog(nullptr, type, "Save the board?", {"It has changed.", true, &clock}).ask(), expected);
    }
}

TEST(MessageDialog, MovesOnlyWhenDraggedByItsOwnBackground) {
    Gtk::Window parent;
    parent.set_default_size(1000, 800);
    present(parent);
    const auto drag_from = [](Gtk::Widget& widget) {
        xdotool(move_to(widget, Point{8, 8}) + "mousedown 1");
        // Two moves of 40, with time to settle after each, add up to the 80 pixels checked below.
        for (int half = 0; half < 2; ++half) {
            xdotool("mousemove_relative 40 0");
            run_for(150ms);
        }
        xdotool("mouseup 1");
        run_for(300ms);
    };
    DialogAnswers answers{[&](Gtk::Dialog& box) {
        int x = 0, y = 0, moved_x = 0;
        box.get_position(x, y);
        drag_from(parent);
        box.get_position(moved_x, y);
        EXPECT_EQ(moved_x, x);
        drag_from(box);
        box.get_position(moved_x, y);
        EXPECT_EQ(moved_x, x + 80);
        click(box, "Yes");
    }};
    EXPECT_TRUE(ui_ask(&parent, "Move me?"));
}

TEST(Dialog, AnswersFromItsBarUnlessClosingIsBarred) {
    UiDialog dialog(nullptr, "A title that is a good deal longer than the dialog's contents");
    dialog.offer_back();
    dialog.cancel_ok();
    const auto close = [&](Gtk::Dialog&) { mouse_click(dialog.bar, Point{dialog.bar.get_width() - 20.0, 10}); };
    // One step per run. In the first, the bar's close button is enough. In the second that button
    // is insensitive, so neither the click on it nor Escape may end the dialog, and BACK can only
    // come from the last click.
    DialogAnswers answers{close, [&](Gtk::Dialog&) {
                              close(dialog);
                              xdotool("key Escape");
                              screenshot(dialog, "dialog");
                              mouse_click(dialog.bar, Point{27, 27});
                          }};
    EXPECT_EQ(dialog.run(), UiDialog::CANCEL);
    dialog.bar.button_close.action.sensitive = false;
    EXPECT_EQ(dialog.run(), UiDialog::BACK);
}

TEST(FileChooser, AsksBeforeReplacingTheSuffixedNameAndRemembersTheFolder) {
    ASSERT_TRUE(make_folder(scratch("boards")) && util_set_file_contents(scratch("boards/old.koralu"), "board"));
    NWinFileRequest request{.title = "Save",
                            .type = NWinFileChooserType::SAVE,
                            .purpose = "{boards}",
                            .default_name = "old",
                            .initial_folder = scratch("boards"),
                            .filters = {{"Boards", "*.koralu"}},
                            .suffix = ".koralu"};
    const auto accept = [](Gtk::Dialog& dialog) {
        run_for(500ms);
        screenshot(dialog, "file-chooser");
        mouse_click(find<Gtk::Button>(dialog, "Save"));
    };
    // The first three steps serve the first call: "old" becomes old.koralu, which exists, so a
    // question follows and No leads back to the chooser; NEW.KORALU already ends in the suffix, in
    // capitals, and is returned as typed. The last two serve the second call, where the default
    // name raises the question again.
    DialogAnswers answers{save_as("old"), press("No"), save_as("NEW.KORALU"), accept, press("Yes")};
    EXPECT_EQ(nwin_file_chooser(nullptr, request), scratch("boards/NEW.KORALU"));
    // The result below still lies in boards, because the folder used last outranks the one
    // requested.
    request.initial_folder = scratch();
    EXPECT_EQ(nwin_file_chooser(nullptr, request), scratch("boards/old.koralu"));
}

TEST(FileChooser, OffersEveryPictureFormatInEitherCase) {
    Gtk::Window parent;
    DialogAnswers answers{[](Gtk::Dialog& dialog) {
        const auto filters = dynamic_cast<Gtk::FileChooser&>(dialog).list_filters();
        const auto offers = [&](int filter, const char* name) {
            // The first member tells GTK which fields are filled in, so the filter judges by the
            // display name alone.
            const GtkFileFilterInfo file{GTK_FILE_FILTER_DISPLAY_NAME, nullptr, nullptr, name, nullptr};
            return gtk_file_filter_filter(filters.at(filter)->gobj(), &file);
        };
        for (const char* picture : {"IMG_1.JPG", "photo.jpeg", "drawing.svg", "scan.TIFF", "scan.tif", "old.xpm"})
            EXPECT_TRUE(offers(0, picture)) << picture;
        EXPECT_FALSE(offers(0, "notes.txt"));
        EXPECT_TRUE(offers(1, "README"));
        click(dialog, "Cancel");
    }};
    EXPECT_EQ(util_dialog_load_picture(parent, "pictures"), std::nullopt);
}

} // namespace
} // namespace koralu::test
