// The names under which keys are shown to the user.
#pragma once

#include <string>

namespace koralu {

// For a GDK key value, and not yet translated. Empty for one that has no name.
std::string keyval_title_name(unsigned keyval);

} // namespace koralu
