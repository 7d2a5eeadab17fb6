/*
 * Gives the commands for sending an SMS and for sharing their captions and their settings dialogs,
 * which edit a draft of the command.
 */
#include "commands/phone.h"

#include "pickers/settings-dialog.h"

namespace koralu {

std::string CmdSms::to_string(Player&, const Cell&) const {
    // TRANSLATORS: Followed by a space and a phone number.
    return _("Send SMS to") + (" " + phone_number());
}

bool CmdSms::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    SettingsDialog dialog(*this, player, parent, cell);
    CmdSms& draft = dialog.draft;
    // With the message bar in use, the stored text is only the cell's text, copied at the end of
    // this dialog, so the entry starts empty instead of offering it as a message.
    if (use_message_bar)
        draft.text = "";
    const UiForm message = dialog.form.field(_("Message"), 90, 20);
    message.check(_("Use the message bar"), draft.use_message_bar);
    message.entry(draft.text, _("Message"), UiEntrySize::LARGE)
        .width(400)
        .sensitive_when(ui_is(draft.use_message_bar, false));
    dialog.form.field(_("Phone number"), 90)
        .entry(draft.phone_number, C_("phone number", "Number"), UiEntrySize::LARGE);
    return dialog.run([&] {
        // This replaces anything typed before the box was ticked.
        if (draft.use_message_bar)
            draft.text = cell.text;
    });
}

std::string CmdShare::to_string(Player&, const Cell&) const {
    return string_printf("%s %s", _("Share"), as_text ? _("as text") : _("as image"));
}

bool CmdShare::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    SettingsDialog dialog(*this, player, parent, cell);
    // Both buttons set the same flag, so choosing one clears the other: false is an image, true is
    // text.
    dialog.form.radio(_("Share as image"), dialog.draft.as_text, false).width(300);
    dialog.form.radio(_("Share as text"), dialog.draft.as_text, true);
    return dialog.run();
}

} // namespace koralu
