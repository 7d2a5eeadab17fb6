// Records one sound from the microphone, and lets the user listen to it.
#pragma once

#include "base/files.h"
#include "base/timer.h"

#include <gtkmm/window.h>

namespace koralu {

// A temporary wave file of its own, which the caller may remove; nothing if the user cancelled. The recording is
// played back at `volume`, from 0 to 100.
std::optional<Path> dlg_record_sound(Gtk::Window* parent, int volume, Clock& clock = main_clock());

} // namespace koralu
