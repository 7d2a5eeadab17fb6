// What the tests of the editor dialogs share.
#pragma once

#include "player/undo-history.h"
#include "support/real-classes.h"
#include "support/test-player.h"
#include "support/widgets.h"

namespace koralu::test {

struct EditorRig : testing::Test, RealClasses, TestPlayer {
    using Texts = std::vector<std::string>;

    // Undoes everything, and gives the descriptions of the steps in the order in which they were made.
    Texts undo_all() {
        Texts steps;
        for (; player.undo.next_undo(); player.undo.undo())
            steps.insert(steps.begin(), *player.undo.next_undo());
        return steps;
    }
};

// A step that does something in a dialog without answer buttons, and then closes it.
inline DialogAnswers::Step work(const DialogAnswers::Step& step, int response = UiDialog::CANCEL) {
    return [=](Gtk::Dialog& dialog) {
        step(dialog);
        dialog.response(response);
    };
}

inline DialogAnswers::Step enter(const std::string& name) {
    return [=](Gtk::Dialog& dialog) {
        find<UiEntry>(dialog).set_text(name);
        click(dialog, "OK");
    };
}

// Expects a message box that begins with this text.
inline DialogAnswers::Step read_and(const std::string& start, const std::string& button = "OK") {
    return [=](Gtk::Dialog& box) {
        EXPECT_TRUE(text_of(find<UiLabel>(box)).starts_with(start)) << text_of(find<UiLabel>(box));
        click(box, button);
    };
}

// The buttons at the end of a row are the columns from 1 on.
inline void click_row_button(Gtk::Dialog& dialog, int row, int column) {
    auto& list = find<UiTreeView>(dialog);
    Gdk::Rectangle area;
    list.get_cell_area(Gtk::TreePath(std::to_string(row)), *list.get_column(column), area);
    mouse_click(list, Point{area.get_x() + area.get_width() / 2.0, area.get_y() + area.get_height() / 2.0});
}

} // namespace koralu::test
