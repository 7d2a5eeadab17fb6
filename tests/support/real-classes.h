// The program's own commands and text contents, for the tests of their floor and those above it.
#pragma once

#include "commands/register.h"
#include "text-content/register.h"

namespace koralu::test {

inline void register_real_classes() {
    text_content_register_types();
    command_register_types();
}

// As a fixture's base, before `TestPlayer`.
struct RealClasses {
    RealClasses() { register_real_classes(); }
};

} // namespace koralu::test
