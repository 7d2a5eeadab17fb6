// Small services of the operating system: other programs, the Music folder and the memory in use.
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

// Kills this user's processes whose program has exactly this file name.
void nwin_terminate_process_by_filename(const std::string& name);

std::optional<Path> nwin_get_music_folder();
// Resident private memory plus what is swapped out, in whole MiB; 0 when it cannot be read.
unsigned nwin_get_mem_usage();

} // namespace koralu
