// Sizes in styles are reference pixels: those of a page drawn at its board's reference width.
#pragma once

#include "base/fields.h"
#include "base/number-range.h"

namespace koralu {

inline constexpr auto VALID_STYLE_SIZE = within(0, 10'000);

// What the style editor offers. A board from elsewhere may hold more, and keeps it, but is drawn held to these.
namespace style_range {
inline constexpr NumberRange OUTLINE_THICKNESS{0, 20};
inline constexpr NumberRange SPACING{0, 40}; // Between the rows, the columns, and around the page.
inline constexpr NumberRange BAR_HEIGHT{0, 200};
inline constexpr NumberRange FONT_SIZE{6, 200};
} // namespace style_range

} // namespace koralu
