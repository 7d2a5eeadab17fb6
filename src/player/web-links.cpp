#include "player/web-links.h"

#include "base/paths.h"
#include "config/settings.h"
#include "native/nwin.h"
#include "player/player.h"
#include "ui/message-dialog.h"
#include "ui/packing.h"
#include "ui/window.h"
#include "update/service-config.h"

namespace koralu {

void visit_web_page(const Player& player, WebPage page) {
    // The companion's page is the same for every language and account.
    const Settings any_user;
    const Settings& settings = page == WebPage::COMPANION ? any_user : player.settings;
    const std::string address = web_page_address(page, settings, ServiceConfig::load());
    if (nwin_open(address))
        return;
    g_warning("Could not open a web page");

    // Over the dialog that offered the link, which holds the grab; in play mode the box goes by itself.
    GtkWidget* grab = gtk_grab_get_current();
    Gtk::Window* over = grab ? ui_window_of(*Glib::wrap(grab)) : &player.window;
    UiMessageOptions options{.ends_by_itself = !player.edit_mode(), .clock = &player.clock};
    if (page == WebPage::MANUAL) {
        options.secondary = _("You can open its file in a web browser yourself:");
        options.copyable = util_data_filename("manual/index.html").string();
        ui_tell(over, _("No web browser could open the user manual."), options);
    } else {
        options.secondary = _("You can open its address in a web browser yourself:");
        options.copyable = address;
        ui_tell(over, _("No web browser could open this web page."), options);
    }
}

} // namespace koralu
