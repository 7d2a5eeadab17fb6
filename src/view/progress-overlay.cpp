/*
 * Draws a centred panel, filled from the left up to the level, with its message above and a soft
 * shadow kept between frames.
 */
#include "view/progress-overlay.h"

#include "draw/blur.h"
#include "draw/fonts.h"
#include "ui/look.h"
#include "view/page-painter.h"

namespace koralu {
namespace {

constexpr int HEIGHT = 30;
constexpr int SHADOW_MARGIN = 40; // Room for the blur to fade out in.

Image make_shadow(Size size) {
    const Image mask = make_image(size, Cairo::FORMAT_A8);
    // The shape is 5 pixels larger than the panel on each side, which leaves 35 of the margin.
    fill_box(Cairo::Context::create(mask), grown({0, 0, size.width, size.height}, 5 - SHADOW_MARGIN), Color::grey(0));
    ngraphics_blur_mask(mask, 10);
    return mask;
}

} // namespace

void ProgressOverlay::hide() {
    // `draw` reads the level unchecked, so it may only be called while `shown` is true.
    level_.reset();
    shadow_.clear();
}

void ProgressOverlay::draw(const Canvas& cr, Size area, int ref_width) {
    const Rect panel{area.width / 10, (area.height - HEIGHT) / 2, area.width * 8 / 10, HEIGHT};
    const Rect around = grown(panel, SHADOW_MARGIN);
    // The width is enough to compare, as the height is fixed.
    if (!shadow_ || shadow_->get_width() != around.width)
        shadow_ = make_shadow(around.size());
    Color::grey(0.4).set_on(cr);
    cr->mask(shadow_, around.x, around.y);

    fill_box(cr, panel, Color::grey(1));
    fill_box(cr, {panel.x, panel.y, static_cast<int>(panel.width * *level_), HEIGHT}, UI_COLOR_PRIMARY);

    Font{fonts_get_face("Dosis", "Regular"), 28.0 * area.width / ref_width}.set_on(cr);
    Color::grey(1).set_on(cr);
    show_text_at(cr, {ui_centered_x(cr, message, area.width), panel.y - 30.0}, message);
}

} // namespace koralu
