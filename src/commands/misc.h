// The small commands that belong to no larger family.
#pragma once

#include "commands/instant-command.h"

namespace koralu {

// The user is kept by name and not by index, so the setting does not depend on the order of the
// user list.
class CmdSwitchUser final : public Registered<CmdSwitchUser, InstantCommand> {
public:
    // These initialisers have to stand in the order in which Type declares its members, and one
    // left out takes its default.
    static constexpr Type TYPE{
        .type_name = "CmdSwitchUser",
        .package = CommandPackage::MISC,
        .name = N_("Switch user"),
        .description = N_("Switch to an existing user."),
        .image_name = "switch_user",
        .default_cell_text = N_("Switch"),
    };

    // Empty by default, and the caption then ends after "Switch to".
    Property<std::string> user_name;

    static void each_field(auto visit) { visit("user_name", &CmdSwitchUser::user_name); }

    std::string to_string(Player& player, const Cell& cell) const override;
    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;

private:
    // Private here, so outside code reaches it through a base class.
    void act(Player& player, Cell& cell) const override;
};

// It has no settings, so it declares neither fields nor a dialog of its own.
class CmdShowMoreTextPredict final : public Registered<CmdShowMoreTextPredict, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdShowMoreTextPredict",
        .package = CommandPackage::MISC,
        .name = N_("Show more text prediction"),
        .description = N_("Displays the next set of text prediction on the current page."),
        .image_name = "show_more_text_predict",
        .default_cell_text = N_("Show more"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

// The cell comes back when the page is shown anew, or the mode changes.
class CmdGhostCell final : public Registered<CmdGhostCell, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdGhostCell",
        .package = CommandPackage::MISC,
        .name = N_("Disable cell"),
        .description = N_("Disables the cell, so it cannot be activated again."),
        .image_name = "ghost_cell",
    };

    // False fades the cell and true hides it; act makes the cell insensitive either way.
    Property<bool> hide_completely = false;

    static void each_field(auto visit) { visit("hide_completely", &CmdGhostCell::hide_completely); }

    std::string to_string(Player& player, const Cell& cell) const override;
    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;

private:
    void act(Player& player, Cell& cell) const override;
};

} // namespace koralu
