// The commands that start the companion program, Lintor.
#pragma once

#include "commands/instant-command.h"

namespace koralu {

class CmdOpenApp final : public Registered<CmdOpenApp, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdOpenApp",
        .package = CommandPackage::APPS,
        .name = N_("Open app"),
        .description = N_("Opens a Lintor application."),
        .image_name = "open_app",
        .default_cell_text = N_("Open app"),
    };

    Property<std::string> app; // One of Lintor's ids. Without one, it starts on its explorer.

    static void each_field(auto visit) { visit("app", &CmdOpenApp::app); }

    std::string to_string(Player& player, const Cell& cell) const override;
    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;

private:
    void act(Player& player, Cell& cell) const override;
};

class CmdSendToApp final : public Registered<CmdSendToApp, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdSendToApp",
        .package = CommandPackage::APPS,
        .name = N_("Send to app"),
        .description = N_("Sends the content of the message bar to the last opened application."),
        .image_name = "send_to_app",
        .default_cell_text = N_("Send"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

} // namespace koralu
