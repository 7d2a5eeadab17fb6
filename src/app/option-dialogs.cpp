/*
 * Connects three actions to their dialogs; the handlers refer to the player alone, so it must
 * outlive them, while this object keeps no state.
 */
#include "app/option-dialogs.h"

#include "dialogs/options/preferences.h"
#include "dialogs/options/settings.h"
#include "dialogs/options/users.h"
#include "player/player.h"
#include "ui/window.h"

namespace koralu {

OptionDialogs::OptionDialogs(Player& player, Actions& actions) {
    actions.on(Action::PREFERENCES, [&player] { dlg_preferences(player, &player.window); });
    actions.on(Action::USERS, [&player] { dlg_users(player.users, &player.window, player.settings); });
    actions.on(Action::SETTINGS, [&player] { dlg_settings(player, &player.window); });
}

} // namespace koralu
