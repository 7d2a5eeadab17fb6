// The commands that keep, show and delete the user's notes.
#pragma once

#include "commands/instant-command.h"

namespace koralu {

// The bar does the saving and is given the player's notes. The note cells are then refreshed, so
// that the new note can appear at once.
class CmdSaveNote final : public Registered<CmdSaveNote, InstantCommand> {
public:
    // None of the commands for notes has settings, so there is no each_field beside the type.
    static constexpr Type TYPE{
        .type_name = "CmdSaveNote",
        .package = CommandPackage::NOTES,
        .name = N_("Save message as note"),
        .description = N_("Saves the content of the message bar to Notes."),
        .image_name = "save_note",
        .default_cell_text = N_("Save"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

// It moves the page's own place in the notes, given their count, and leaves the notes themselves
// as they are.
class CmdShowMoreNotes final : public Registered<CmdShowMoreNotes, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdShowMoreNotes",
        .package = CommandPackage::NOTES,
        .name = N_("Show more notes"),
        .description = N_("Displays the next set of notes on the current page."),
        .image_name = "show_more_notes",
        .default_cell_text = N_("Show more"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

// It only turns the delete-note mode on or off. The player deletes the note that is chosen next.
class CmdDeleteNote final : public Registered<CmdDeleteNote, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdDeleteNote",
        .package = CommandPackage::NOTES,
        .name = N_("Delete note"),
        .description = N_("Deletes an existing note."),
        .image_name = "delete_note",
        .default_cell_text = N_("Delete"),
    };

private:
    // The cell is used here, unlike in the other note commands, because the mode is begun with it.
    void act(Player& player, Cell& cell) const override;
};

// Unlike deleting a single note, this takes effect at once, with no mode and no question in act.
class CmdDeleteAllNotes final : public Registered<CmdDeleteAllNotes, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdDeleteAllNotes",
        .package = CommandPackage::NOTES,
        .name = N_("Delete all notes"),
        .description = N_("Deletes all existing notes."),
        .image_name = "delete_all_notes",
        .default_cell_text = N_("Delete all"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

} // namespace koralu
