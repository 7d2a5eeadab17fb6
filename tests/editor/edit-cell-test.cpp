/*
 * Drives the cell editor through its real widgets and checks what it leaves in the undo history.
 * Each test hands edit() a list of steps, and each dialog that opens takes the next one. A click
 * can open a further dialog, whose step then runs before the click returns, so steps stand in the
 * order in which dialogs open, not in which they end. All of them work on the fixture's one cell,
 * which edit() puts back by undoing.
 */
#include "dialogs/editor/edit-cell.h"
#include "editor-rig.h"
#include "pickers/symbol-picker.h"
#include "support/symbol-fixture.h"

namespace koralu::test {
namespace {

struct EditCell : EditorRig {
    // Runs the editor, and then checks what it recorded and that undoing it all leaves no trace.
    void edit(std::initializer_list<DialogAnswers::Step> steps, const Texts& recorded) {
        const std::string before = keys_of(player.board());
        DialogAnswers answers(steps);
        dlg_edit_cell(player, nullptr, cell);
        // undo_all() does the undoing as well as the listing, so the comparison with the earlier
        // keys must come after it.
        EXPECT_EQ(undo_all(), recorded);
        EXPECT_EQ(keys_of(player.board()), before);
    }

    Texts commands() const {
        Texts names;
        for (const auto& command : cell.commands())
            names.push_back(command->type().type_name);
        return names;
    }

    Cell& cell = put_cell(0, 0, "tea", {Registry<Command>::create("CmdSay")});
};

void choose_content(Gtk::Dialog& dialog, const std::string& kind) {
    mouse_click(find(dialog, "Type of content"));
    // The menu is a window of its own, so it is taken from GTK's current grab once it has popped
    // up, not searched for in the dialog. A failed ASSERT leaves only this helper, not the calling
    // test.
    ASSERT_TRUE(run_until([] { return GTK_IS_MENU(gtk_grab_get_current()); }));
    auto& menu = dynamic_cast<Gtk::Menu&>(*Glib::wrap(gtk_grab_get_current()));
    // The last argument forces the menu to close, so that the next choice does not find this one
    // still holding the grab.
    menu.activate_item(find<Gtk::MenuItem>(menu, kind), true);
}

TEST_F(EditCell, TypingIsOneStepAndSuggestsSymbols) {
    load_and_wait(player.symbol_libs);
    edit({[&](Gtk::Dialog& dialog) {
             xdotool("type apple");
             // The keys arrive as events, hence the wait. The cell starts as "tea", so it can only
             // become "apple" if typing replaces the old text.
             EXPECT_TRUE(run_until([&] { return cell.text() == "apple"; }));
             auto& strip = find<UiSymbolPicker>(dialog);
             strip.select_item(1);
             EXPECT_TRUE(cell.picture());
             screenshot(dialog, "edit-cell");
             // Item 0 stands for no picture: it clears what item 1 has set.
             strip.select_item(0);
             xdotool("key Return");
         }},
         {"set cell text to 'apple'", "change cell picture", "clear cell picture"});
}

TEST_F(EditCell, TheControlsFollowTheKindOfContent) {
    // Four choices record three steps, because the cell holds text already and the first choice
    // changes nothing.
    edit({work([&](Gtk::Dialog& dialog) {
             choose_content(dialog, "Text");
             choose_content(dialog, "Notes");
             EXPECT_FALSE(try_find<UiEntry>(dialog) || try_find(dialog, "Configure"));
             EXPECT_FALSE(find<UiSymbolPicker>(dialog).is_sensitive());
             choose_content(dialog, "Date/time");
             EXPECT_TRUE(try_find(dialog, "Configure"));
             screenshot(dialog, "edit-cell-date");
             choose_content(dialog, "Text");
             EXPECT_EQ(find<UiEntry>(dialog).get_text() + cell.text(), "");
             EXPECT_FALSE(cell.text_alpha() || cell.picture());
         })},
         Texts(3, "change type of cell content"));
}

TEST_F(EditCell, PresetShowsTheStyleThatItAppliesAndACustomOneIsKeptForLater) {
    const std::string first = cell.style()->display_name;
    edit({[](Gtk::Dialog& dialog) {
              test::choose(dialog, "Jump");
              click(dialog, "Custom");
              click(dialog, "Preset:");
              // The preset that comes back is the one the cell had at first, not the "Jump" chosen
              // in between.
              EXPECT_EQ(find<UiComboBox>(dialog).selected(), 0);
              click(dialog, "Custom");
              click(dialog, "Edit style");
          },
          work(press("Circle"), UiDialog::BACK), work([&](Gtk::Dialog& dialog) {
              // The circle belongs to the custom style alone: the preset does not show it, and
              // returning to "Custom" brings it back.
              click(dialog, "Preset:");
              EXPECT_NE(cell.style()->shape(), CellStyleShape::CIRCLE);
              click(dialog, "Custom");
              EXPECT_EQ(cell.style()->shape(), CellStyleShape::CIRCLE);
          })},
         {"set cell style to Jump", "set custom cell style", "set cell style to " + first, "set custom cell style",
          "change cell style shape", "set cell style to " + first, "set custom cell style"});
}

TEST_F(EditCell, ACommandAddedWithItsSettingsIsOneStep) {
    edit({work([&](Gtk::Dialog& dialog) {
              // The two steps below run inside this click: one picks the command, the other
              // accepts its settings. Only then are the commands compared.
              click(dialog, "Add command");
              EXPECT_EQ(commands(), (Texts{"CmdSay", "CmdJump"}));
          }),
          [](Gtk::Dialog& dialog) {
              test::choose(dialog, "Pages");
              test::choose(dialog, "Jump to a page");
              click(dialog, "Add command");
          },
          press("OK")},
         {"add command"});
}

TEST_F(EditCell, CommandsAreAddedDraggedAndDeletedUndoably) {
    const auto pick = [](const char* package, const char* command) {
        return [=](Gtk::Dialog& dialog) {
            test::choose(dialog, package);
            screenshot(dialog, std::string("add-command-") + package);
            test::choose(dialog, command);
            click(dialog, "Add command");
        };
    };
    // The first "Add command" is cancelled in the settings of the jump, so it adds and records
    // nothing. The second command has no settings to confirm.
    edit({work([&](Gtk::Dialog& dialog) {
              click(dialog, "Add command");
              click(dialog, "Add command");
              EXPECT_EQ(commands(), (Texts{"CmdSay", "CmdClearBar"}));

              auto& list = find<UiTreeView>(dialog);
              // Adding a command has already marked the board as modified; clearing that shows
              // that the drag marks it by itself.
              player.board().modified = false;
              present(dialog);
              xdotool(move_to(list, Point{150, 75}) + "mousedown 1");
              // The pointer moves up in several small steps, as GTK starts a drag only after some
              // motion with the button held.
              for (const double y : {60, 40, 10, 5})
                  xdotool(move_to(list, Point{150, y}));
              xdotool("mouseup 1");
              EXPECT_TRUE(run_until([&] { return commands() == Texts{"CmdClearBar", "CmdSay"}; }));
              EXPECT_TRUE(player.board().modified());

              // After the drag, row 1 is "CmdSay", so "CmdClearBar" is what remains.
              click_row_button(dialog, 1, 2);
              EXPECT_TRUE(run_until([&] { return commands() == Texts{"CmdClearBar"}; }));
          }),
          pick("Pages", "Jump to a page"), press("Cancel"), pick("Communication (AAC)", "Clear message bar"),
          read_and("Are you sure you want to delete the command?", "Yes")},
         {"add command", "reorder commands", "delete command"});
}

} // namespace
} // namespace koralu::test
