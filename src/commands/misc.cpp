/*
 * Carries out three small commands: one changes the active user, one moves the page on to further
 * predicted words, and one fades or hides a cell. Their act methods change the player or the cell
 * directly, while the settings dialogs write to a draft of the command.
 */
#include "commands/misc.h"

#include "bar/bar.h"
#include "config/users.h"
#include "model/page.h"
#include "pickers/settings-dialog.h"

namespace koralu {

void CmdSwitchUser::act(Player& player, Cell&) const {
    player.users.set_active_user(user_name);
}

std::string CmdSwitchUser::to_string(Player&, const Cell&) const {
    // TRANSLATORS: Followed by a space and the name of a user.
    return _("Switch to") + (" " + user_name());
}

bool CmdSwitchUser::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    SettingsDialog dialog(*this, player, parent, cell);
    UiIconView users(Gtk::make_managed<UiCellRendererUser>());
    // The row's text has to be the plain user name, since it is read back below as the setting.
    users.set_rows(ui_rows(player.users.user_list(), [](const User& user) { return UiRow{user.name, user.thumb}; }));
    users.activated.connect([&](int) { dialog.window.response(UiDialog::OK); });
    dialog.form.scrolled(users, {610, 390}).expand();
    dialog.add_buttons().sensitive_when(!ui_is(users.selected, -1));
    return dialog.run([&] {
        // Without a selection the index is -1, and the draft keeps the name it had.
        if (users.selected() >= 0)
            dialog.draft.user_name = users.rows()[users.selected].text;
    });
}

void CmdShowMoreTextPredict::act(Player& player, Cell&) const {
    // Advancing comes before the refresh, which would otherwise show the same words again.
    player.page().text_predict.advance(int(player.bar.prediction().words.size()));
    player.refresh_text_contents(ContentKind::TEXT_PREDICT);
}

void CmdGhostCell::act(Player&, Cell& cell) const {
    cell.hide_completely = hide_completely;
    cell.sensitive = false;
}

std::string CmdGhostCell::to_string(Player&, const Cell&) const {
    return hide_completely ? _("Hide cell") : _("Fade cell");
}

bool CmdGhostCell::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    SettingsDialog dialog(*this, player, parent, cell);
    dialog.form.radio(_("Fade"), dialog.draft.hide_completely, false).width(300);
    dialog.form.radio(_("Hide completely"), dialog.draft.hide_completely, true);
    return dialog.run();
}

} // namespace koralu
