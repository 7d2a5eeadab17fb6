// Turns silhouettes into soft shadows.
#pragma once

#include "draw/canvas.h"

namespace koralu {

// Blurs an A8 image in place. A radius below 1 changes nothing.
void ngraphics_blur_mask(const Image& mask, int radius);

} // namespace koralu
