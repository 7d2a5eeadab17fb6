// Looks at what was drawn.
#pragma once

#include "draw/color.h"

#include <cstdlib>

namespace koralu::test {

// As RRGGBBAA, with the colour multiplied by its alpha.
inline std::string pixel_at(const Image& image, int x, int y) {
    image->flush();
    const unsigned char* bgra = image->get_data() + y * image->get_stride() + x * 4;
    const bool opaque = image->get_format() == Cairo::FORMAT_RGB24;
    return Color{bgra[2] / 255.0, bgra[1] / 255.0, bgra[0] / 255.0, opaque ? 1 : bgra[3] / 255.0}.to_hex();
}

// Pixels that changed as the eye would see, which a faint change of shade does not.
inline int plainly_changed(const Image& before, const Image& after) {
    int count = 0;
    for (int y = 0; y < before->get_height(); ++y)
        for (int x = 0; x < before->get_width(); ++x) {
            const auto* a = before->get_data() + y * before->get_stride() + 4 * x;
            const auto* b = after->get_data() + y * after->get_stride() + 4 * x;
            count += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 120;
        }
    return count;
}

} // namespace koralu::test
