#include "commands/apps.h"

#include "bar/bar.h"
#include "pickers/settings-dialog.h"
#include "player/lintor.h"
#include "player/web-links.h"
#include "ui/window.h"

namespace koralu {
namespace {

struct App {
    // Where its name is shown: in the dialog's list, in the command's description, or in both.
    enum Shown { BOTH, OFFERED, DESCRIBED };

    std::string_view id;
    const char* name;
    Shown shown = BOTH;
};

constexpr App APPS[] = {
    {"", N_("App explorer")},
    {"whatsapp", N_("WhatsApp")},
    {"facebook", N_("Facebook")},
    {"instagram", N_("Instagram")},
    {"gmail", N_("Gmail")},
    {"googlemeet", N_("Google Meet")},
    {"calendar", N_("Google Calendar")},
    {"spotify", N_("Spotify")},
    {"youtube", N_("YouTube")},
    {"youtubekids", N_("YouTube Kids"), App::OFFERED},
    {"googlephotos", N_("Google Photos")},
    {"tiktok", N_("TikTok")},
    {"netflix", N_("Netflix")},
    {"audible", N_("Audible")},
    {"androidmessages", N_("Google Messages")},
    {"messenger", N_("Facebook Messenger")},
    {"kindle", N_("Kindle")},
    {"translate", N_("Google Translate")},
    {"googlegemini", N_("Google Gemini")},
    {"htmlgames", N_("HTML Games")},
    {"memozorgames", N_("Memozor"), App::OFFERED},
    {"memozor", N_("Memozor"), App::DESCRIBED},
    {"disneyplus", N_("Disney Plus"), App::DESCRIBED},
};

void dlg_lintor(Player& player) {
    UiDialog dialog(&player.window, "Koralu", UiDialogDecorationType::MINIMAL);
    dialog.content.row().image(util_try_data_pixbuf("icons/koralu_logo.png"));
    dialog.content.label(_("This command requires the Lintor app to work"));
    dialog.content.link(_("More information"), [&player] { visit_web_page(player, WebPage::COMPANION); });
    player.run_box(dialog);
}

} // namespace

void CmdOpenApp::act(Player& player, Cell&) const {
    if (lintor_is_installed())
        lintor_launch_app(app);
    else
        dlg_lintor(player);
}

std::string CmdOpenApp::to_string(Player&, const Cell&) const {
    const App* known = std::ranges::find(APPS, app(), &App::id);
    // TRANSLATORS: Followed by a space and the name of a board file, or of an application.
    return _("Open") + (" " + (known != std::end(APPS) && known->shown != App::OFFERED ? _(known->name) : app()));
}

bool CmdOpenApp::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    SettingsDialog dialog(*this, player, parent, cell);
    std::vector<App> offered;
    std::ranges::copy_if(APPS, std::back_inserter(offered), [](const App& one) { return one.shown != App::DESCRIBED; });

    // An id that is not on offer selects no row, and stays unless one is chosen.
    const auto combo = dialog.form.make<UiComboBox>();
    combo->set_rows(ui_rows(offered, [](const App& one) { return _(one.name); }));
    if (const auto found = std::ranges::find(offered, app(), &App::id); found != offered.end())
        combo->selected = int(found - offered.begin());
    return dialog.run([&] {
        if (combo->selected() >= 0)
            dialog.draft.app = std::string(offered[combo->selected].id);
    });
}

void CmdSendToApp::act(Player& player, Cell&) const {
    lintor_send_message(player.bar.text(), player.bar.images());
}

} // namespace koralu
