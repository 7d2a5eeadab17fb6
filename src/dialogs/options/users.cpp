/*
 * Runs a modal dialog over the list of users. Adding, renaming, removing and changing a picture go
 * straight to the shared Users object, after which show() fills the view from it again. The text
 * of the selected row is the user's name, and that name is the key for each action. Only the
 * switch to another user waits until the dialog is answered with OK.
 */
#include "dialogs/options/users.h"

#include "config/folders.h"
#include "config/users.h"
#include "dialogs/options/file-errors.h"
#include "dialogs/options/pick-user-image.h"
#include "pickers/text-input.h"

namespace koralu {
namespace {

class UsersEditor {
public:
    UsersEditor(Users& users, Gtk::Window* parent, const Settings& settings)
        : users_(users), settings_(settings), dialog_(parent, _("Users")) {
        dialog_.content.raised_button(_("Add user"), [this] { add(); }).size(160, 36);
        dialog_.content.scrolled(view_, {610, 390}).expand()->set_propagate_natural_width(false);
        view_.set_selection_mode(Gtk::SELECTION_BROWSE);
        view_.activated.connect([this](int) { dialog_.response(UiDialog::OK); });

        const UiCondition anyone = !ui_is(view_.selected, -1);
        // The active user can be neither removed nor switched to. The test for a selection comes
        // first because selected() looks up a row, and -1 is none.
        const UiCondition another([this] { return view_.selected() >= 0 && selected() != active(); }, view_.selected);
        const UiForm buttons = dialog_.buttons();
        buttons.flat_button(_("Change image"), [this] { change_image(); }).width(150).sensitive_when(anyone);
        buttons.flat_button(_("Rename"), [this] { rename(); }).width(140).sensitive_when(anyone);
        buttons.flat_button(_("Remove"), [this] { remove(); }).width(140).sensitive_when(another);
        dialog_.answer(_("Switch to this user"), UiDialog::OK, 180).primary().sensitive_when(another);
    }

    void run() {
        show(active());
        view_.grab_focus();
        if (dialog_.run_ok() && view_.selected() >= 0)
            users_.set_active_user(selected());
    }

private:
    std::string active() const { return users_.active_user_name(); }
    std::string selected() const { return view_.rows().at(view_.selected).text; }

    // The users as they are now, with this one selected.
    void show(const std::string& name) {
        const std::vector<User>& list = users_.user_list();
        // No row counts as selected while the rows are exchanged. When the last of three users has
        // been removed, index 2 would lie beyond the new list.
        view_.selected = -1;
        view_.set_rows(ui_rows(list, [this](const User& user) {
            return UiRow{user.name, user.thumb, user.name == active() ? _("Active user") : ""};
        }));
        // find() gives a pointer into this same list, so its distance from the start is the row: 2
        // for the third user. The name must therefore be one that the list holds.
        view_.selected = int(users_.find(name) - list.data());
    }

    // Nothing if the user cancelled, or left the name as it was.
    std::optional<std::string> ask_name(const std::string& present) {
        const auto objection = [&](const std::string& name) -> std::optional<std::string> {
            if (!is_plain_file_name(name))
                return _("That name cannot be used for a user. Please enter a different name.");
            // The present name is let through here, so that confirming it unchanged raises no
            // objection; the last line then turns it into nothing.
            if (name != present && users_.find(name))
                return _("A user with that name already exists. Please enter a different name.");
            return std::nullopt;
        };
        const auto name = dlg_ask_name(
            &dialog_, {_("New user"), i18n_with_colon(_("Enter a name for the new user")), present}, objection);
        // A cancelled prompt is an empty optional, which differs from any string and is handed on
        // as it is. For a new user the present name is "", so an empty answer counts as unchanged.
        return name != present ? name : std::nullopt;
    }

    void add() {
        const auto name = ask_name("");
        // The picture is asked for before anything is created, so cancelling either question
        // leaves no half-made user behind.
        const auto image = name ? dlg_pick_user_image(&dialog_, settings_) : std::nullopt;
        if (!image)
            return;
        if (users_.create_user(*name) == UserResult::DONE)
            set_image(*name, *image);
        else
            tell_could_not_create(&dialog_, profile_filename(*name));
    }

    void change_image() {
        if (const auto image = dlg_pick_user_image(&dialog_, settings_))
            set_image(selected(), *image);
    }

    void set_image(const std::string& name, const Path& image) {
        const bool changed = users_.change_user_image(name, image);
        show(name);
        // The result does not say which side failed, so the image is loaded once more: if that
        // works, the user's copy could not be written, otherwise the chosen file could not be
        // read.
        if (!changed && load_pixbuf(image))
            tell_could_not_create(&dialog_, user_picture_filename(name));
        else if (!changed)
            tell_could_not_open(&dialog_, image);
    }

    void rename() {
        const auto name = ask_name(selected());
        if (!name)
            return;
        // The view still holds the old name here, and does until show() fills it again.
        if (users_.rename_user(selected(), *name) == UserResult::DONE)
            show(*name);
        else
            tell_could_not_create(&dialog_, profile_filename(*name));
    }

    void remove() {
        const std::string name = selected();
        // TRANSLATORS: Followed by a space, the user's name in single quotes and a question mark.
        if (!ui_ask(&dialog_, _("Are you sure you want to remove user") + (" '" + name + "'?"),
                    {.secondary = _("The user's notes, dictionary and calibrations are removed too.") +
                                  std::string(" ") + _("This action cannot be undone") + "."}))
            return;
        if (users_.remove_user(name))
            show(users_.user_list().front().name);
        else
            tell_could_not_remove(&dialog_, profile_filename(name));
    }

    Users& users_;
    const Settings& settings_;
    UiDialog dialog_;
    UiIconView view_{Gtk::make_managed<UiCellRendererUser>()};
};

} // namespace

void dlg_users(Users& users, Gtk::Window* parent, const Settings& settings) {
    UsersEditor(users, parent, settings).run();
}

} // namespace koralu
