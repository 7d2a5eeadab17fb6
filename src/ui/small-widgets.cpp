/*
 * Draws a few small GTK widgets by hand. The `on_draw` overrides paint from the current state, so
 * whatever changes that state must queue a redraw: a timer does it for the turning image and a
 * property signal for the progress bar. Those that return true end the draw there, while the
 * scrolled window adds its outline over GTK's own drawing.
 */
#include "ui/small-widgets.h"

#include <cmath>
#include <numbers>

namespace koralu {

UiRotatingImage::UiRotatingImage(Duration interval) {
    rotating.changed.connect([this, interval] {
        queue_draw();
        if (!rotating())
            return timer_.stop();
        timer_.every(interval, [this] {
            // Wrapping at a full turn keeps the angle small: 6.0 + 0.5 becomes about 0.22.
            angle_ = std::fmod(angle_ + step(), 2 * std::numbers::pi);
            queue_draw();
        });
    });
}

void UiRotatingImage::set_pixbuf(Pixbuf pixbuf) {
    pixbuf_ = std::move(pixbuf);
    const Size size = pixbuf_ ? size_of(pixbuf_) : Size{};
    set_size_request(size.width, size.height);
    queue_draw();
}

bool UiRotatingImage::on_draw(const Canvas& cr) {
    const UiShape bounds = ui_bounds(*this);
    ui_fill(cr, bounds, UI_COLOR_BACKGROUND);
    cr->translate(bounds.width / 2, bounds.height / 2);
    cr->rotate(rotating() ? angle_ : 0);
    ui_paint_centered(cr, pixbuf_, {});
    return true;
}

UiProgressBar::UiProgressBar() {
    property_fraction().signal_changed().connect([this] { queue_draw(); });
}

bool UiProgressBar::on_draw(const Canvas& cr) {
    const UiShape bounds = ui_bounds(*this);
    ui_fill(cr, bounds, UI_COLOR_BACKGROUND);
    ui_fill(cr, {0, 0, get_fraction() * bounds.width, bounds.height}, UI_COLOR_PRIMARY);
    return true;
}

void UiFrame::on_size_allocate(Gtk::Allocation& allocation) {
    Gtk::Frame::on_size_allocate(allocation);
    // The outline lies in the border, outside the allocation, and would be clipped away without
    // this.
    ui_widen_clip(*this, int(get_border_width()));
}

bool UiFrame::on_draw(const Canvas& cr) {
    ui_fill(cr, ui_bounds(*this), UI_COLOR_BACKGROUND);
    // With a border of 5 the inset is -4.5, half a pixel inside the widened clip.
    ui_stroke(cr, ui_bounds(*this).inset(0.5 - get_border_width()),
              has_focus() ? UI_COLOR_ACCENT_DARK : Color::grey(0.7), has_focus() ? 1 : 0.5);
    if (Gtk::Widget* child = get_child())
        propagate_draw(*child, cr);
    return true;
}

bool UiHSeparator::on_draw(const Canvas& cr) {
    const Point start = ui_snap_to_pixel(cr, {0, get_allocated_height() / 2.0});
    ui_line(cr, start, {start.x + get_allocated_width(), start.y}, Color::grey(0.81));
    return true;
}

UiScrolledWindow::UiScrolledWindow() {
    // The vertical bar is permanent, so the content's width does not jump when its height grows.
    set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_ALWAYS);
    // An overlaid bar hides until a mouse comes, and then covers the buttons at the end of a row.
    set_overlay_scrolling(false);
}

bool UiScrolledWindow::on_draw(const Canvas& cr) {
    Gtk::ScrolledWindow::on_draw(cr);
    ui_stroke(cr, ui_bounds(*this), Color::grey(0.7));
    return false;
}

} // namespace koralu
