/*
 * Changes the player's notes, or the page's place among them, and then shows the result through
 * show_notes; deleting a single note only switches a mode.
 */
#include "commands/notes.h"

#include "bar/bar.h"
#include "bar/notes.h"
#include "player/player.h"
#include "view/access/access.h"

namespace koralu {
namespace {

// Call it after the change, so that both the cells and the delete-note mode work with the new
// count.
void show_notes(Player& player) {
    player.refresh_text_contents(ContentKind::NOTES);
    player.access.delete_note.update_sensitive_cells(player.notes.count());
}

} // namespace

void CmdSaveNote::act(Player& player, Cell&) const {
    player.bar.save_as_note(player.notes);
    show_notes(player);
}

void CmdShowMoreNotes::act(Player& player, Cell&) const {
    player.page().notes.advance(player.notes.count());
    show_notes(player);
}

// Beginning the mode takes the page, the pressed cell and the number of notes; ending it takes
// nothing, since the mode keeps its own state.
void CmdDeleteNote::act(Player& player, Cell& cell) const {
    DeleteNoteMode& mode = player.access.delete_note;
    if (mode.active())
        mode.end();
    else
        mode.begin(player.page(), cell, player.notes.count());
}

void CmdDeleteAllNotes::act(Player& player, Cell&) const {
    player.notes.delete_all();
    show_notes(player);
}

} // namespace koralu
