// Sizes in styles are reference pixels: those of a page drawn at its board's reference width.
#pragma once

#include "base/fields.h"

namespace koralu {

inline constexpr auto VALID_STYLE_SIZE = within(0, 10'000);

} // namespace koralu
