// What the tests of the option dialogs share.
#pragma once

#include "config/folders.h"
#include "config/users.h"
#include "editor/editor-rig.h"

namespace koralu::test {

// A step that shows a group's page, works on it and presses the button.
inline DialogAnswers::Step on_page(const std::string& group, const DialogAnswers::Step& step,
                                   const std::string& button = "OK") {
    return [=](Gtk::Dialog& dialog) {
        choose(dialog, group);
        run_for(50ms);
        step(dialog);
        click(dialog, button);
    };
}

inline DialogAnswers::Step pick_file(const Path& file) {
    return [=](Gtk::Dialog& dialog) {
        xdotool("key ctrl+l ctrl+a type --delay 1 " + file.string());
        // The keys take their time to arrive on a busy machine, and the entry may complete the name as it goes.
        EXPECT_TRUE(run_until([&] {
            const auto* entry = dynamic_cast<const Gtk::Entry*>(dialog.get_focus());
            return entry && std::string(entry->get_text()).starts_with(file.string());
        })) << file;
        run_for(200ms);
        xdotool("key Return");
    };
}

// The list on the page, which comes after the list of groups.
inline UiTreeView& page_list(Gtk::Dialog& dialog, int index = 0) {
    return *find_all<UiTreeView>(dialog).at(index + 1);
}

inline void delete_row(UiTreeView& list, int row) {
    dynamic_cast<UiCellRendererButton&>(*list.get_column(1)->get_first_cell()).clicked.emit(row);
    run_for(50ms);
}

inline std::vector<std::string> texts_of(const UiRows& list) {
    std::vector<std::string> texts;
    for (const UiRow& row : list.rows())
        texts.push_back(row.text);
    return texts;
}

} // namespace koralu::test
