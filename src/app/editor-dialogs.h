// Opens the dialogs in which a board is built.
#pragma once

#include "app/actions.h"

namespace koralu {

class EditorDialogs {
public:
    EditorDialogs(Player& player, Actions& actions);

private:
    Connections connections_;
};

} // namespace koralu
