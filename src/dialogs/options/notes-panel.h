// Lists the active user's notes, and deletes, exports and imports them. Each of these holds at once.
#pragma once

#include "ui/file-chooser.h"
#include "ui/form.h"

namespace koralu {

class Player;

class NotesPanel : public Gtk::Box {
public:
    explicit NotesPanel(Player& player);

private:
    void on_map() override;
    void show_notes();
    // After a change, which `saved` or not.
    void follow_change(bool saved);
    void delete_note(int index);
    void delete_all();
    void export_notes();
    void import_notes();
    std::optional<Path> choose(NWinFileRequest request);
    Gtk::Window* window() { return ui_window_of(*this); }

    Player& player_;
    Property<bool> has_notes_ = false;
    UiTreeView& list_;
};

} // namespace koralu
