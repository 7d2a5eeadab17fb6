/*
 * Finds the monitor of the tracker, turns eye positions into points on the screen, and draws the
 * texts, discs and targets that the gaze windows have in common. Nothing is kept between calls.
 * Drawing a text and measuring its height go through the same wrapping and margins, so a window
 * can be sized for a text before it is drawn.
 */
#include "dialogs/gaze/drawing.h"

#include "ui/look.h"

#include <gdkmm/display.h>
#include <gdkmm/monitor.h>

namespace koralu {

Rect gaze_monitor(const GazeTracker& tracker) {
    const auto display = Gdk::Display::get_default();
    // With two monitors the indices 0 and 1 stand, while -1 and 2 both fall back to 0.
    const bool exists = tracker.screen_index >= 0 && tracker.screen_index < display->get_n_monitors();
    Gdk::Rectangle area;
    display->get_monitor(exists ? tracker.screen_index : 0)->get_geometry(area);
    return {area.get_x(), area.get_y(), area.get_width(), area.get_height()};
}

std::vector<Pupil> pupils_in(const Rect& area, const GazeFrame& frame) {
    std::vector<Pupil> pupils;
    // Eye centres are shares of the image: 0.5 in an area that starts at x = 40 and is 400 wide
    // gives 240. The size is passed on unscaled. The result has no, one or two pupils, with the
    // left eye first.
    for (const GazeEye* eye : {&frame.lefteye, &frame.righteye}) {
        // Cairo would work for ever on the circle that a wild size asks for.
        if (eye->found > 0 && eye->psize < 10'000)
            pupils.push_back(
                {{area.x + eye->pcenter.x * area.width, area.y + eye->pcenter.y * area.height}, eye->psize});
    }
    return pupils;
}

void fill_circle(const Canvas& cr, Point centre, double radius, const Color& color) {
    cr->arc(centre.x, centre.y, radius, 0, 2 * G_PI);
    color.set_on(cr);
    cr->fill();
}

namespace {

constexpr int TEXT_MARGIN = 8;

TextWrap wrap_within(int width) {
    return {.max_width = double(width - 2 * TEXT_MARGIN)};
}

} // namespace

void draw_state_text(const Canvas& cr, const std::string& text, const Rect& area, const Font& font) {
    font.set_on(cr);
    Color::grey(0.98).set_on(cr);
    const double width = text_extents(cr, text).x_advance;
    // An area 480 wide takes one line of up to 480 - 16 = 464. The font has to be set before this,
    // since the width is measured with it.
    if (width <= area.width - 2 * TEXT_MARGIN)
        return show_text_at(cr, {area.x + (area.width - width) / 2, area.y + ui_centered_baseline(cr, area.height)},
                            text);
    // The descent is added so that letters reaching below the last baseline are counted when the
    // block is centred.
    const Cairo::FontExtents extents = font_extents(cr);
    const double height = multi_line_text_height(cr, text, wrap_within(area.width)) + extents.descent;
    ui_label_draw_multi_line_text(cr, text, {area.x + double(TEXT_MARGIN), area.y + (area.height - height) / 2},
                                  wrap_within(area.width));
}

int state_text_height(const std::string& text, int width, const Font& font) {
    // Nothing is drawn on this surface. It only provides a context to measure with, so one pixel
    // is enough.
    const Canvas cr = Cairo::Context::create(Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, 1, 1));
    font.set_on(cr);
    // Rounded up so that no part of a line is lost: 40.2 becomes 41, and 57 with both margins.
    return int(std::ceil(multi_line_text_height(cr, text, wrap_within(width)) + font_extents(cr).descent)) +
           2 * TEXT_MARGIN;
}

void draw_calibration_target(const Canvas& cr, Point centre, double radius, const Color& color, const Pixbuf& picture) {
    const auto saved = save_canvas(cr);
    if (picture) {
        // The width of the picture becomes the diameter: at a radius of 28.8, one that is 64 wide
        // is scaled by 57.6 / 64 = 0.9. The height takes the same scale, so the proportions stay.
        // The colour is not used for a picture.
        const double scale = 2 * radius / picture->get_width();
        cr->translate(centre.x - radius, centre.y - radius);
        cr->scale(scale, scale);
        return paint_pixbuf(cr, picture, {});
    }
    // What the colour leaves of the black disc is the outline.
    fill_circle(cr, centre, radius + 1, Color::grey(0));
    // One less than the radius here and one more above leave a ring two units wide.
    fill_circle(cr, centre, radius - 1, color.opaque());
    fill_circle(cr, centre, 2, Color::grey(0));
}

} // namespace koralu
