// The commands of boards that are also used on a phone. Here they can be edited and stored, and running them does
// nothing.
#pragma once

#include "commands/instant-command.h"

namespace koralu {

// Settles `act` once for the phone commands, so a class derived from it adds only its fields, its
// text and its dialog.
class PhoneCommand : public InstantCommand {
    // The empty body does nothing whatever the fields hold, and `final` stops a derived command
    // from giving it an effect.
    void act(Player&, Cell&) const final {}
};

class CmdSms final : public Registered<CmdSms, PhoneCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdSms",
        .package = CommandPackage::ANDROID,
        .name = N_("Send an SMS"),
        .description = N_("Send an SMS message with a fixed text or the content of the message bar."),
        .image_name = "sms",
        .default_cell_text = N_("SMS"),
    };

    Property<bool> use_message_bar = true;
    Property<std::string> text;
    Property<std::string> phone_number;

    // Pairs each field's name with a pointer to member, so that one generic visitor can handle
    // fields of different types. A new field must be added here too, or visitors will not see it.
    static void each_field(auto visit) {
        visit("use_message_bar", &CmdSms::use_message_bar);
        visit("text", &CmdSms::text);
        visit("phone_number", &CmdSms::phone_number);
    }

    std::string to_string(Player& player, const Cell& cell) const override;
    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;
};

class CmdShare final : public Registered<CmdShare, PhoneCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdShare",
        .package = CommandPackage::ANDROID,
        .name = N_("Share"),
        .description = N_("Share the content of the message bar with another application."),
        .image_name = "share",
        .default_cell_text = N_("Share"),
    };

    Property<bool> as_text = true;

    // A visitor written for CmdSms works here as well, since both call it with a name and a
    // pointer to member.
    static void each_field(auto visit) { visit("as_text", &CmdShare::as_text); }

    std::string to_string(Player& player, const Cell& cell) const override;
    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;
};

} // namespace koralu
