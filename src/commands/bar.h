// The commands that work on the message as a whole.
#pragma once

#include "commands/instant-command.h"

namespace koralu {

class CmdReadBar final : public Registered<CmdReadBar, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdReadBar",
        .package = CommandPackage::AAC,
        .name = N_("Read message bar"),
        .description = N_("Reads all the messages that have been added to the message bar with the \"Say a message or "
                          "play a sound\" command."),
        .image_name = "read_bar",
        .default_cell_text = N_("Read"),
        .summary = N_("Read the message bar"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

class CmdBackspaceBar final : public Registered<CmdBackspaceBar, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdBackspaceBar",
        .package = CommandPackage::AAC,
        .name = N_("Delete message bar"),
        .description = N_("Deletes the last message added to the message bar. If you want to delete all of the them, "
                          "use the \"Clear message bar\" command."),
        .image_name = "backspace_bar",
        .default_cell_text = N_("Delete"),
        .summary = N_("Delete last message added to the bar"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

class CmdClearBar final : public Registered<CmdClearBar, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdClearBar",
        .package = CommandPackage::AAC,
        .name = N_("Clear message bar"),
        .description = N_("Deletes all the messages in the message bar. If you want to delete only the last added "
                          "message, use the \"Delete message bar\" command."),
        .image_name = "clear_bar",
        .default_cell_text = N_("Clear"),
        .summary = N_("Clear the message bar"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

} // namespace koralu
