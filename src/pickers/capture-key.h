// Waits for the user to press the key that is to stand for an action.
#pragma once

#include <gtkmm/window.h>

#include <optional>

namespace koralu {

// The GDK key value, or nothing after Escape.
std::optional<guint> dlg_capture_key(Gtk::Window* parent);

} // namespace koralu
