/*
 * Lets the active user edit a copy of the preferences, page by page, and brings it into force on
 * OK. The pages hold references to the draft and to the dictionary, which live in dlg_preferences
 * for as long as the dialog does. After OK the dictionary is saved, then the draft replaces the
 * player's preferences and is written to file, and last the change is signalled.
 */
#include "dialogs/options/preferences.h"

#include "config/folders.h"
#include "config/users.h"
#include "dialogs/options/file-errors.h"
#include "dialogs/options/group-pages.h"
#include "dialogs/options/preference-pages.h"
#include "dialogs/options/user-words.h"
#include "player/player.h"
#include "ui/drawing.h"

namespace koralu {
namespace {

void draw_user(const Canvas& cr, Size size, const Users& users) {
    UI_COLOR_BACKGROUND.set_on(cr);
    cr->paint();
    // At its full size the picture would lie behind the name.
    const Pixbuf picture = fit_pixbuf(users.active_user_pixbuf(), {size.width, 135});
    // Integer division drops the half: a picture 100 wide in an area of 225 starts at 62.
    const int left = (size.width - picture->get_width()) / 2; // on a whole pixel, to keep the picture sharp
    paint_pixbuf(cr, picture, {double(left), 0});

    const std::string& name = users.active_user_name();
    ui_font(13, "Semibold").set_on(cr);
    Color::grey(0.13).set_on(cr);
    // A name wider than the area would get a negative start and lose its beginning. With 0 as the
    // least it loses only its end.
    show_text_at(cr, {std::max(0.0, ui_centered_x(cr, name, size.width)), 155}, name);
}

} // namespace

void dlg_preferences(Player& player, Gtk::Window* parent) {
    // The draft and the words are declared before the dialog, so they are destroyed after it. The
    // controls refer to both, which makes this order necessary.
    Preferences draft = player.preferences;
    UserWords words(profile_filename(player.users.active_user_name(), "dictionary"));
    UiDialog dialog(parent, _("Preferences"));

    const UiForm body = dialog.content.row(0).expand();
    const UiForm side = body.column(5);
    side.make<UiDrawing>(Size{225, 165}, [&](const Canvas& cr, Size size) { draw_user(cr, size, player.users); });
    // The order of these calls is the order of the groups in the list, and the first one is
    // selected when the dialog opens.
    const GroupPages groups(side, body, {580, 540});
    fill_communication_page(groups.add(_("Communication"), "comm"), draft, player);
    fill_access_page(groups.add(_("Access"), "access"), draft, player);
    fill_scanning_page(groups.add(_("Scanning"), "scanning"), draft, player);
    fill_appearance_page(groups.add(_("Appearance"), "appearance"), draft);
    fill_symbols_page(groups.add(_("Symbols"), "symbols"), draft, player);
    fill_multimedia_page(groups.add(_("Multimedia"), "multimedia"), draft, player);
    fill_notes_page(groups.add(_("Notes and dictionary"), "notes_dictionary"), draft, player, words);

    const auto use_defaults = [&] {
        // This resets only the draft, so Cancel still brings the old preferences back. The
        // dictionary and the notes are not touched.
        if (ui_ask(&dialog, _("Are you sure you want to reset all the preferences to the default values?"),
                   {.secondary = _("Current settings will be lost.")}))
            draft.set_default_values();
    };
    dialog.buttons().raised_button(_("Use defaults"), use_defaults, 130);
    dialog.cancel_ok(UiDialog::Order::OK_CANCEL);
    // Enter adds a word in one of the entries, so it closes the dialog in none.
    dialog.unset_default();

    // Leaving here drops the draft and the edited words together.
    if (!dialog.run_ok())
        return;
    words.save(&dialog);
    keep_preferences(player, &dialog, draft);
    // Sent last, so that whoever follows the preferences already reads the new values. It is sent
    // even if saving failed, because the new values hold for this run all the same.
    player.preferences.changed.emit();
}

// Does not emit `changed`, which is left to the caller. The draft is assigned first, since it is
// the player's own copy that gets written to the file.
void keep_preferences(Player& player, Gtk::Window* parent, const Preferences& draft) {
    const std::string& user = player.users.active_user_name();
    player.preferences = draft;
    if (!player.preferences.save_to_file(user))
        tell_could_not_create(parent, preferences_filename(user));
}

} // namespace koralu
