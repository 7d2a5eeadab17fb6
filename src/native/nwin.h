// Small services of the operating system: other programs, the Music folder, the memory in use and the touch keyboard.
#pragma once

#include "base/files.h"

namespace koralu {

// The environment for another program: ours, without what was set only for our own language and plug-ins.
std::vector<std::string> nwin_child_environment();

// Starts a program, by path or from PATH, and forgets it. No shell sees the arguments.
bool nwin_create_process(const std::vector<std::string>& arguments);
// Opens an address, a document or a folder in the user's default application.
bool nwin_open(const std::string& target);
// Starts `target` if it is a program, and opens it otherwise. `parameters` is split at blanks outside double quotes.
bool nwin_shell_execute(const std::string& target, const std::string& parameters);

// Whether one of this user's processes runs a binary of this file name, wherever it lies.
bool nwin_runs_program_named(const std::string& name);

std::optional<Path> nwin_get_music_folder();
// Resident private memory plus what is swapped out, in whole MiB; 0 when it cannot be read.
unsigned nwin_get_mem_usage();

// True while a convertible is folded into a tablet, as an input device's tablet switch says. A device that this user
// may not open counts as having no switch. Cheap enough to ask on every change of focus.
bool nwin_is_in_tablet_mode();
// Starts the desktop's on-screen keyboard, unless it is not installed or the one started here is still running.
void nwin_open_osk();
// Ends the keyboard that `nwin_open_osk` started, if it is still running.
void nwin_close_osk();
// Tests of the text fields make `nwin_is_in_tablet_mode` give this answer; an empty one gives the switches back their
// say. No other code sets it.
void nwin_pretend_tablet_mode(std::optional<bool> answer);

} // namespace koralu
