// What happens when the program crashes: a report is written, a notice is shown, and the process ends as the signal
// would have ended it.
#pragma once

#include "base/files.h"

namespace koralu {

// Nothing in a crashed process can be trusted to draw, so the program is started anew with this as its one argument.
// That process must show the notice and end, without joining the single-instance channel.
inline constexpr char CRASH_NOTICE_OPTION[] = "--crash-notice";

// Call it once, on the main thread, before other threads start: each thread that starts later gets a stack of its own
// for the handler, so that its stack overflowing is reported too. The report holds the call stack and the loaded
// modules, and none of the memory, where the user's messages are. One that takes longer than a few seconds is cut
// short.
void ncrashreport_init(const Path& dump_file);

} // namespace koralu
