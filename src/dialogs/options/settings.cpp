/*
 * Edits the installation's settings in a dialog that works on a copy, and writes them back on OK.
 * Values that a control cannot bind to directly, namely the password, the port and the start with
 * the computer, have properties of their own beside the copy. The constructor builds all pages,
 * run shows the dialog, and keep transfers each value and saves the file last. Deleting a style
 * goes round all this and happens at once.
 */
#include "dialogs/options/settings.h"

#include "base/paths.h"
#include "base/version.h"
#include "config/folders.h"
#include "config/settings.h"
#include "config/start-on-boot.h"
#include "dialogs/options/controls.h"
#include "dialogs/options/file-errors.h"
#include "dialogs/options/group-pages.h"
#include "dialogs/update/update-dialog.h"
#include "model/board-style.h"
#include "player/board-files.h"
#include "player/player.h"

#include <charconv>

namespace koralu {
namespace {

// Only a hash of the password is kept, so the entry shows this in its place. No keyboard types it.
constexpr char STAND_IN_MARK[] = "\uE000";
// The same eight marks whatever the password is, so the entry does not give away its length.
constexpr char STAND_IN[] = "\uE000\uE000\uE000\uE000\uE000\uE000\uE000\uE000";

// "8080 x" gives 8080, while "", "abc" and "-5" give 0. A number too large for an int gives 0 as
// well, because from_chars then leaves its result unchanged. It does not skip leading blanks, so
// the caller trims the text first.
int leading_number(const std::string& text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::max(0, number);
}

std::vector<UiChoice<I18nLang>> languages() {
    std::vector<UiChoice<I18nLang>> choices;
    for (const auto& language : enum_rows<I18nLang>())
        choices.push_back({language.value, language.label});
    return choices;
}

// Holds the state that the controls refer to, so it must live as long as the dialog, and its
// callbacks can rely on `this`.
class SettingsEditor {
public:
    SettingsEditor(Player& player, Gtk::Window* parent) : player_(player), dialog_(parent, _("Settings")) {
        const UiForm body = dialog_.content.row(0).expand();
        // The -1 lets the highest page set the height, so no page has to scroll.
        const GroupPages groups(body.column(), body, {460, -1});
        fill_general(groups.add(_("General"), "general"));
        fill_connection(groups.add(_("Connection"), "connection"));
        fill_styles(groups.add(_("Styles"), "styles"));
        fill_applications(groups.add(_("Applications"), "apps"));
        fill_updates(groups.add(_("Updates"), "updates"));
        dialog_.cancel_ok(UiDialog::Order::OK_CANCEL);
    }

    void run() {
        if (dialog_.run_ok())
            keep();
    }

private:
    void fill_general(const UiForm& page) {
        page.section(_("Language")).combo(draft_.language, languages(), {200, 30});

        const UiForm start = page.section(_("Start"), 15);
        start.check(_("Start program when the computer boots"), start_on_boot_);
        start.check(_("Launch a board automatically when the program starts"), draft_.launch_board);
        const UiForm board = start.row(20).margins({.left = 40}).sensitive_when(draft_.launch_board);
        const auto name = board.label("").expand();
        // Follows the draft's file name, so choose_board needs only to assign the property to
        // update the label.
        const auto name_it = [this, name] {
            name->set_text(describe_file(draft_.launch_board_filename, _("No board selected")));
        };
        ui_follow(*name, name_it, draft_.launch_board_filename);
        board.flat_button(_("Browse"), [this] { choose_board(); });
        start.check(_("Show welcome dialog"), draft_.show_welcome_dialog);

        add_password(page.section(_("Lock edit mode")).row(_("Password to exit playback"), 0, 20));
    }

    void add_password(const UiForm& row) {
        const auto entry = row.entry(password_).expand();
        entry->mask();
        // The first edit takes all of the stand-in away, or the lock would get a password that nobody can type.
        password_.changed.connect([this, entry] {
            // Without a mark there is nothing to strip. This also ends the matter when the
            // assignment below reports a change in turn.
            if (password_().find(STAND_IN_MARK) == std::string::npos)
                return;
            // Typing "a" behind the eight marks leaves "a", and deleting one of them leaves an
            // empty entry. The new text is shorter, so the cursor is put at its end, which -1
            // stands for.
            password_ = string_replace(password_(), STAND_IN_MARK, "");
            entry->set_position(-1);
        });
    }

    void choose_board() {
        // Cancelling gives no file and keeps the board chosen before.
        if (const auto file = nwin_file_chooser(&dialog_, {.title = _("Select board"),
                                                           .purpose = settings_.fc_guid_open_board,
                                                           .initial_folder = util_user_doc_filename(),
                                                           .filters = {board_file_filter()}}))
            draft_.launch_board_filename = *file;
    }

    void fill_connection(const UiForm& page) {
        const UiForm section = page.section(_("Updates"), 20);
        section.check(_("Use proxy server"), draft_.use_proxy);
        const UiForm proxy = section.column().margins({.left = 40}).sensitive_when(draft_.use_proxy);
        proxy.row(_("Address"), 80).entry(draft_.proxy_address).expand();
        // Bound to a text, as the user may type anything here. It becomes a number only in keep.
        proxy.row(_("Port"), 80).entry(port_).expand();
    }

    void fill_styles(const UiForm& page) {
        const UiForm section = page.section(_("Styles"), 20);
        section.check(_("Show style dialog when creating a new board"), draft_.show_style_dialog);
        section.scrolled(style_list_, {-1, 250});
        // The index counts rows, so it fits `styles_` only because show_styles always renews both
        // together and in the same order.
        style_list_.add_button("delete", [this](int index) { delete_style(styles_.at(index)); });
        show_styles();
    }

    void show_styles() {
        styles_ = BoardStyle::available_styles();
        style_list_.set_rows(ui_rows(styles_, [](const StyleFile& style) { return style.display_name(); }));
    }

    // `style` refers to an element of `styles_`, which show_styles replaces. It must not be used
    // after that call.
    void delete_style(const StyleFile& style) {
        // TRANSLATORS: Followed by a space, the style's name in single quotes and a question mark.
        if (!ui_ask(&dialog_, _("Are you sure you want to delete style") + (" '" + style.display_name() + "'?"),
                    {.secondary = _("This action cannot be undone")}))
            return;
        if (!BoardStyle::delete_style(style))
            tell_could_not_remove(&dialog_, style.display_name());
        // Done after a failure too, so that the list shows the styles that are really available.
        show_styles();
    }

    void fill_applications(const UiForm& page) {
        page.section(_("Applications")).check(_("Share user preferences with apps"), draft_.set_app_settings);
    }

    void fill_updates(const UiForm& page) {
        const UiForm section = page.section(_("Updates"), 20);
        const auto check = [this] { dlg_update_run(player_, dialog_, DlgUpdateMode::CHECK_NOW); };
        section.raised_button(_("Check for updates now"), check).size(250, 36);
        section.row(_("Current version"), 0).label(PROGRAM_VERSION, UiLabelStyle::BODY_HIGHLIGHT);
    }

    // Not the whole draft: a check for updates may have written to the settings since it was made.
    void keep() {
        // Has to come before the fields are taken over, since the two languages are equal
        // afterwards.
        if (draft_.language() != settings_.language())
            ui_tell(&dialog_, _("Restart the application so the change of language takes effect"));
        // Copies each named field from the draft to the settings. A new setting that is edited
        // through the draft must be added to this list, or OK will not keep it.
        const auto take = [this](auto... fields) { ((settings_.*fields = draft_.*fields), ...); };
        take(&Settings::language, &Settings::launch_board, &Settings::launch_board_filename,
             &Settings::show_welcome_dialog, &Settings::use_proxy, &Settings::proxy_address,
             &Settings::show_style_dialog, &Settings::set_app_settings);
        settings_.proxy_port = leading_number(string_trim(port_()));

        if (password_() != STAND_IN && !settings_.set_lock_edit_mode_password(string_trim(password_())))
            ui_tell(&dialog_, _("The password could not be changed"));
        if (!set_start_on_boot(start_on_boot_))
            (start_on_boot_ ? tell_could_not_create : tell_could_not_remove)(&dialog_, start_on_boot_filename());
        // Comes last, so that the file includes the port and the password. If it fails, the new
        // values still hold in memory.
        if (!settings_.save_to_file())
            tell_could_not_create(&dialog_, settings_filename());
    }

    // Members are initialized in this order, and it matters: `settings_` needs `player_`, and the
    // draft, the password and the port are read from `settings_`. The dialog comes after the
    // properties that its controls use, so it is destroyed before them.
    Player& player_;
    Settings& settings_ = player_.settings;
    Settings draft_ = settings_;
    Property<bool> start_on_boot_ = get_start_on_boot();
    Property<std::string> password_{settings_.has_lock_edit_mode_password() ? STAND_IN : ""};
    Property<std::string> port_ = std::to_string(settings_.proxy_port);
    std::vector<StyleFile> styles_;

    UiDialog dialog_;
    UiTreeView style_list_{Gtk::make_managed<UiCellRendererText>()};
};

} // namespace

void dlg_settings(Player& player, Gtk::Window* parent) {
    // The temporary lives until run has returned, and with it everything the dialog refers to.
    SettingsEditor(player, parent).run();
}

} // namespace koralu
