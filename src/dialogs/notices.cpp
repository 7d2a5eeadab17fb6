/*
 * Builds four short modal boxes, each from a local UiDialog that lives as long as its run() call.
 * Callbacks can therefore refer to the dialog and to the caller's arguments without owning them.
 * Buttons that open a page trigger an action and leave the box running, while those that answer
 * end it through response(), whose code becomes the return value of run().
 */
#include "dialogs/notices.h"

#include "base/version.h"
#include "config/settings.h"
#include "ui/message-dialog.h"

namespace koralu {

void dlg_about(Gtk::Window& parent, const UiAction& visit_user_manual) {
    UiDialog dialog(&parent, _("About Koralu"));
    const UiForm text = dialog.content.column(14).width(340);
    text.row().image(util_try_data_pixbuf("icons/koralu_logo.png"));
    text.label(_("A communicator made by Tivane"), UiLabelStyle::BODY_HIGHLIGHT);
    text.label(std::string(_("Version")) + " " + PROGRAM_VERSION);
    text.paragraph(_("Free software under the GNU General Public License, version 3 or later. The fonts, pictures and "
                     "word lists of others that it comes with keep their own licences."),
                   340);
    text.separator();
    text.link(_("User manual"), [&] { visit_user_manual.trigger(); });
    text.separator();
    const UiForm maker = text.row();
    maker.image(util_try_data_pixbuf("icons/tivane_logo.png"));
    maker.label(MAKER_ADDRESS).at_end();
    dialog.run();
}

WelcomeAnswer dlg_welcome(Gtk::Window& parent, const UiAction& visit_community, const UiAction& visit_user_manual) {
    UiDialog dialog(&parent, "", UiDialogDecorationType::MINIMAL);
    dialog.content.label(_("What do you want to do?"), UiLabelStyle::BODY_HIGHLIGHT)->font_size = 15;

    const UiForm choices = dialog.content.row(20);
    // Adds a large picture button with its caption below. What a click does is left to the caller:
    // `chosen` may end the dialog or only trigger an action.
    const auto choice = [&](const Path& picture, const char* label, const char* tooltip, const auto& chosen) {
        const UiForm column = choices.column(10);
        const auto button = column.make<UiImageButton>(util_try_data_pixbuf("icons/welcome" / picture));
        button.size(150, 150).tooltip(tooltip)->signal_clicked().connect(chosen);
        column.label(label, UiLabelStyle::SUBHEAD)->set_xalign(0.5);
    };
    // Makes a click handler that ends the dialog with this answer as its code. The code is copied
    // because the handler outlives this call.
    const auto answer = [&](WelcomeAnswer code) { return [&dialog, code] { dialog.response(int(code)); }; };
    choice("new.png", _("New board"), _("Create a new board"), answer(WelcomeAnswer::NEW_BOARD));
    choice("open.png", _("Open board"), _("Open a board in your computer"), answer(WelcomeAnswer::OPEN_BOARD));
    choice("community.png", _("Community"), _("Visit Koralu community to download boards"),
           [&] { visit_community.trigger(); });
    choice("manual.png", _("Manual"), _("Read the user manual and tutorials"), [&] { visit_user_manual.trigger(); });

    const int code = dialog.run();
    // Codes below UiDialog::CANCEL are not answers of this box, so they become NONE instead of
    // being cast to a value that the enum does not name.
    return code >= UiDialog::CANCEL ? WelcomeAnswer(code) : WelcomeAnswer::NONE;
}

void offer_to_stop_showing(Gtk::Window& parent, Settings& settings, Property<bool> Settings::*shown) {
    if (!ui_ask(&parent, _("Do you want to prevent this dialog from showing again?")))
        return;
    // `shown` is a pointer to a member, so one function serves whichever flag the caller names.
    // The flag is turned off in memory first, and stays off there even when the save fails.
    settings.*shown = false;
    if (!settings.save_to_file())
        g_warning("Could not save the settings");
}

void dlg_crash_report() {
    UiDialog dialog(nullptr, _("Koralu"), UiDialogDecorationType::MINIMAL);
    // With neither button on the bar, the box is left to the timer below to end.
    dialog.bar.button_minimize.action.visible = false;
    dialog.bar.button_close.action.visible = false;
    dialog.content.paragraph(_("Koralu has encountered a problem. We are sorry for the inconvenience."), 430,
                             UiLabelStyle::SUBHEAD_TITLE);
    dialog.content.label(_("Please wait while we create an error report."));
    dialog.content.separator();
    const auto progress = dialog.content.make<UiProgressBar>();

    // Ten steps of 0.1, one every 100 ms, fill the bar in the second after which `end` closes the
    // box. Declared after the dialog, the timers are destroyed before it, which matters because
    // their callbacks use it.
    Timer step, end;
    step.every(100ms, [&] { progress->set_fraction(progress->get_fraction() + 0.1); });
    end.once(1s, [&] { dialog.response(UiDialog::OK); });
    dialog.run();
}

} // namespace koralu
