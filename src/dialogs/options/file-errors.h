// Tells the user which file an option dialog failed on.
#pragma once

#include "base/files.h"
#include "ui/message-dialog.h"

namespace koralu {

// File names may hold bytes that are not valid UTF-8, which GTK needs for its text, so the path is
// made valid first. A failure of "Could not open" on "boards/a" reads "Could not open boards/a".
inline void tell_failure(Gtk::Window* parent, const std::string& failure, const Path& file) {
    ui_tell(parent, failure + " " + string_make_valid(file.string()));
}
inline void tell_could_not_create(Gtk::Window* parent, const Path& file) {
    tell_failure(parent, _("Could not create"), file);
}
inline void tell_could_not_open(Gtk::Window* parent, const Path& file) {
    tell_failure(parent, _("Could not open"), file);
}
inline void tell_could_not_remove(Gtk::Window* parent, const Path& file) {
    tell_failure(parent, _("Could not remove"), file);
}

} // namespace koralu
