/*
 * Connects the web pages and the update dialog to their actions, and decides when an update dialog
 * may appear unasked. Such a dialog goes through show_later, which notes that it is waiting and
 * sets a timer, and then through show_what_is_due, which checks the mode and open dialogs again
 * before showing it.
 */
#include "app/online.h"

#include "config/settings.h"
#include "dialogs/update/update-dialog.h"
#include "player/player.h"
#include "player/web-links.h"
#include "ui/window.h"
#include "update/update.h"
#include "view/access/access.h"

namespace koralu {
namespace {

constexpr std::pair<Action, WebPage> WEB_ACTIONS[] = {
    {Action::COMMUNITY, WebPage::COMMUNITY},
    {Action::GET_SYMBOLS, WebPage::SYMBOLS},
    {Action::SHARE_BOARD, WebPage::SHARING},
    {Action::USER_MANUAL, WebPage::MANUAL},
};

} // namespace

Online::Online(Player& player, Actions& actions) : player_(player), pause_(player.clock) {
    for (const auto& [action, page] : WEB_ACTIONS)
        actions.on(action, [this, page = page] { visit_web_page(player_, page); });
    actions.on(Action::UPDATE, [this] { dlg_update_run(player_, player_.window, DlgUpdateMode::CHECK_NOW); });

    const auto update_updates_icon = [&] { actions[Action::UPDATE].visible = player.settings.updates_available(); };
    update_updates_icon();
    connections_ += player.settings.updates_available.changed.connect(update_updates_icon);
    // Picks up a dialog that show_what_is_due left waiting in play mode.
    connections_ += player.access.edit_mode.changed.connect([this] {
        if (dialog_waits_)
            show_later();
    });
}

void Online::greet_on_first_run() {
    if (!player_.settings.first_run)
        return;
    // Tells start not to begin a check of its own.
    greeted_ = true;
    dlg_update_run(player_, player_.window, DlgUpdateMode::FIRST_RUN);
}

void Online::start() {
    // Still set if the greeting was skipped, as in a start to play; the dialog then waits for edit
    // mode.
    if (player_.settings.first_run)
        show_later();
    else if (!greeted_ && player_.update.check_is_due(g_get_real_time()))
        connections_ += player_.update.check_async([this] {
            // A failed check stays silent.
            if (!player_.update.failed())
                show_later();
        });
}

// Never from within the signal that led here, whose sender has its work to finish.
void Online::show_later() {
    dialog_waits_ = true;
    pause_.once(500ms, [this] { show_what_is_due(); });
}

// In play mode it returns with dialog_waits_ still true and no timer, and the change of mode
// starts it again. While something holds the grab it tries anew every 500 ms.
void Online::show_what_is_due() {
    if (!player_.edit_mode())
        return;
    // Another dialog or a menu is open.
    if (gtk_grab_get_current())
        return show_later();
    dialog_waits_ = false;
    if (player_.settings.first_run)
        greet_on_first_run();
    else if (player_.update.take_warning(g_get_real_time()))
        dlg_update_run(player_, player_.window, DlgUpdateMode::LAST_OUTCOME);
}

} // namespace koralu
