/*
 * Keeps a painted copy of the page and repaints only its stale boxes before copying it to the
 * canvas.
 */
#include "view/page-image.h"

namespace koralu {

void PageImage::invalidate(const Rect& box) {
    if (!all_stale_ && std::ranges::count(stale_, box) == 0)
        stale_.push_back(box);
}

void PageImage::paint(const Canvas& cr, const Page& page, const PageLayout& layout, const PageLook& look, int density) {
    const Size pixels{layout.area.width * density, layout.area.height * density};
    if (!image_ || Size{image_->get_width(), image_->get_height()} != pixels) {
        image_ = make_image(pixels, Cairo::FORMAT_RGB24);
        invalidate();
    }
    // At a density of 2, a layout of 400 by 300 has 800 by 600 pixels, while drawing goes on in
    // layout units.
    cairo_surface_set_device_scale(image_->cobj(), density, density);
    // Stores the new look and compares the old one with it.
    if (std::exchange(look_, look) != look)
        invalidate();

    if (all_stale_ || !stale_.empty()) {
        const Canvas kept = Cairo::Context::create(image_);
        if (!all_stale_) {
            for (const Rect& box : stale_)
                kept->rectangle(box.x, box.y, box.width, box.height);
            // paint_page is given the whole page, and the clip keeps it to the stale boxes.
            kept->clip();
        }
        paint_page(kept, page, layout, look);
        all_stale_ = false;
        stale_.clear();
    }
    cr->set_source(image_, 0, 0);
    cr->paint();
}

} // namespace koralu
