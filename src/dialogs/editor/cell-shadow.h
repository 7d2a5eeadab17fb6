// The shadow under a sample cell.
#pragma once

#include "draw/blur.h"
#include "model/cell-layout.h"

namespace koralu {

// For a cell that is drawn at (`margin`, `margin`). `depth` is how far the shadow drops and how much it is blurred.
inline void draw_cell_shadow(const Canvas& cr, const CellLayout& cell, int margin, int depth, const Color& color) {
    const Size size{cell.size().width + 2 * margin, cell.size().height + 2 * margin + depth};
    const Image mask = make_image(size, Cairo::FORMAT_A8);
    const Canvas silhouette = Cairo::Context::create(mask);
    silhouette->translate(margin, margin + depth);
    cell.draw_shadow_shape(silhouette, depth);
    ngraphics_blur_mask(mask, depth);
    color.set_on(cr);
    cr->mask(mask, 0, 0);
}

} // namespace koralu
