// What the program does for "--build-symbol-libs".
#pragma once

#include "base/paths.h"

namespace koralu {

// Builds each library whose source lies in its folder and that is not built yet, telling the console. A broken source
// fails its own library alone and leaves nothing behind. Returns the exit status. Needs no display and no main loop.
int build_symbol_libs(const Path& folder = util_resource_filename("symbols"));

} // namespace koralu
