// Starting the program when the user logs in, through an entry in the desktop's autostart folder.
#pragma once

#include "base/files.h"

namespace koralu {

Path start_on_boot_filename();
// False too when the entry was switched off in the desktop's own settings.
bool get_start_on_boot();
// Writes or removes the entry at once.
[[nodiscard]] bool set_start_on_boot(bool start);

// The value of an Exec key that runs `program`, whatever characters its name holds.
std::string desktop_exec_line(const Path& program);

} // namespace koralu
