/*
 * Fits a picture into a box by finding which side limits it and deriving the other.
 */
#include "draw/geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace koralu {
namespace {

// `side * to / from` in whole numbers, where no rounding can take a pixel from an exact fit.
int in_proportion(int side, int to, int from) {
    // The 64-bit product cannot overflow, and an empty picture does not divide by zero.
    return std::min<std::int64_t>(std::int64_t{side} * to / std::max(from, 1), INT_MAX / 2);
}

int centring_offset(int available, int taken) {
    // With `fill` the difference can be negative; floor takes -2.5 to -3.
    return available < 0 ? 0 : static_cast<int>(std::floor((available - taken) / 2.0));
}

} // namespace

Rect util_get_scale_size(Size available, bool fill, Size picture) {
    // Compares the proportions by cross-multiplying. For a 200 x 100 picture in a 100 x 100 box
    // this is false, so the width decides: 100 x 50 at (0, 25). With `fill` the height decides:
    // 200 x 100 at (-50, 0).
    const bool box_is_wider =
        std::int64_t{available.width} * picture.height > std::int64_t{picture.width} * available.height;
    const bool by_height = available.width < 0 || (available.height >= 0 && box_is_wider != fill);
    const int width = by_height ? in_proportion(picture.width, available.height, picture.height) : available.width;
    const int height = by_height ? available.height : in_proportion(picture.height, available.width, picture.width);
    const Size size{std::max(width, 1), std::max(height, 1)};
    return {centring_offset(available.width, size.width), centring_offset(available.height, size.height), size.width,
            size.height};
}

} // namespace koralu
