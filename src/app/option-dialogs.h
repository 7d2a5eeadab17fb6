// Opens the dialogs of the preferences, the settings and the users.
#pragma once

#include "app/actions.h"

namespace koralu {

class OptionDialogs {
public:
    OptionDialogs(Player& player, Actions& actions);
};

} // namespace koralu
