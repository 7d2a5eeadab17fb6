// Pictures for the boards that are measured.
#pragma once

#include "draw/color.h"
#include "draw/images.h"
#include "model/picture.h"

#include <numbers>
#include <random>

namespace koralu::bench {

// Outlined, coloured shapes on a clear ground, as a pictogram has.
inline Picture pictogram(std::mt19937& random) {
    const Image image = make_image({500, 500});
    const Canvas cr = Cairo::Context::create(image);
    cr->set_line_width(8);
    for (int shape = 0; shape < 8; ++shape) {
        cr->arc(120 + random() % 260, 120 + random() % 260, 20 + random() % 90, 0, 2 * std::numbers::pi);
        Color::rgb(random()).set_on(cr);
        cr->fill_preserve();
        Color::grey(0).set_on(cr);
        cr->stroke();
    }
    return Picture::from_pixbuf(pixbuf_from_image(image)).value();
}

} // namespace koralu::bench
