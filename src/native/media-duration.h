// The length of a sound file.
#pragma once

#include "base/files.h"

namespace koralu {

// In seconds; 0 when it cannot be told. It waits for libvlc, so ask only when the answer is about to be shown.
float sound_get_duration_of_file(const Path& file);

} // namespace koralu
