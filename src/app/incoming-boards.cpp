#include "app/incoming-boards.h"

#include "base/scope.h"
#include "player/board-files.h"
#include "player/modes.h"
#include "player/player.h"
#include "ui/window.h"

namespace koralu {
namespace {

std::optional<Path> first_board(const std::vector<Glib::ustring>& uris) {
    for (const Glib::ustring& uri : uris)
        if (const auto file = take_string(g_filename_from_uri(uri.c_str(), nullptr, nullptr));
            file.ends_with(BOARD_SUFFIX))
            return file;
    return std::nullopt;
}

// Dialogs, loads and saves turn the main loop from inside one of its handlers; a menu only takes the grab.
bool something_is_under_way() {
    return g_main_depth() > 1 || gtk_grab_get_current();
}

} // namespace

IncomingBoards::IncomingBoards(Player& player) : player_(player) {
    player.window.drag_dest_set({Gtk::TargetEntry("text/uri-list")}, Gtk::DEST_DEFAULT_ALL, Gdk::ACTION_COPY);
    connections_ += player.window.signal_drag_data_received().connect(
        [this](const Glib::RefPtr<Gdk::DragContext>&, int, int, const Gtk::SelectionData& data, guint, guint) {
            if (const auto file = first_board(data.get_uris()))
                open_when_free({file});
        });
}

void IncomingBoards::receive(const Launch& launch) {
    player_.window.present();
    if (launch.file)
        open_when_free(launch);
}

void IncomingBoards::open_when_free(const Launch& launch) {
    wait_.once(50ms, [this, launch] {
        if (something_is_under_way())
            open_when_free(launch);
        else
            open(*launch.file, launch.edit);
    });
}

void IncomingBoards::open(const Path& file, bool edit) {
    // A program that was started to play has no editor, and would end rather than show the board in it.
    if (player_.modes.unlock() && player_.confirm_close_board())
        player_.open_board(file, edit && player_.modes.open_edit_mode());
}

} // namespace koralu
