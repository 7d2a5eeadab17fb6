// Adds, renames, pictures and removes users, all at once, and switches to the one that is chosen.
#pragma once

#include <gtkmm/window.h>

namespace koralu {

class Settings;
class Users;

void dlg_users(Users& users, Gtk::Window* parent, const Settings& settings);

} // namespace koralu
