// Lets the user choose a profile's picture: one of the program's own, or any file.
#pragma once

#include "base/files.h"

#include <gtkmm/window.h>

namespace koralu {

class Settings;

// Nothing if none was chosen. A file from the file chooser need not be a picture.
std::optional<Path> dlg_pick_user_image(Gtk::Window* parent, const Settings& settings);

} // namespace koralu
