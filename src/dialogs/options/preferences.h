// Edits the active user's preferences.
#pragma once

#include "config/preferences.h"

#include <gtkmm/window.h>

namespace koralu {

class Player;

// OK saves them and has the player follow them. Only what is done to the notes and the switch box holds without it.
void dlg_preferences(Player& player, Gtk::Window* parent);

// Makes the draft the active user's preferences, and saves them. If that fails the user is told, and they hold for
// this run.
void keep_preferences(Player& player, Gtk::Window* parent, const Preferences& draft);

} // namespace koralu
