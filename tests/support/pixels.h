// Looks at what was drawn.
#pragma once

#include "draw/color.h"

namespace koralu::test {

// As RRGGBBAA, with the colour multiplied by its alpha.
inline std::string pixel_at(const Image& image, int x, int y) {
    image->flush();
    const unsigned char* bgra = image->get_data() + y * image->get_stride() + x * 4;
    const bool opaque = image->get_format() == Cairo::FORMAT_RGB24;
    return Color{bgra[2] / 255.0, bgra[1] / 255.0, bgra[0] / 255.0, opaque ? 1 : bgra[3] / 255.0}.to_hex();
}

} // namespace koralu::test
