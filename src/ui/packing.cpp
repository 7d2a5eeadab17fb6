/*
 * Sets margins on widgets and packs them into boxes at their own size, and finds or resets what
 * belongs to the window around them.
 */
#include "ui/packing.h"

namespace koralu {

void ui_set_margins(Gtk::Widget& widget, const UiMargins& margins) {
    widget.set_margin_top(margins.top);
    widget.set_margin_bottom(margins.bottom);
    // Start and end swap sides in right-to-left languages, so left is the right side there.
    widget.set_margin_start(margins.left);
    widget.set_margin_end(margins.right);
}

void util_pack_aligned(Gtk::Box& box, Gtk::Widget& widget, const UiMargins& margins) {
    ui_set_margins(widget, margins);
    box.pack_start(widget, Gtk::PACK_SHRINK);
}

void util_pack_aligned_end(Gtk::Box& box, Gtk::Widget& widget, const UiMargins& margins) {
    ui_set_margins(widget, margins);
    // Boxes fill from the end here, so the first widget packed is the outermost.
    box.pack_end(widget, Gtk::PACK_SHRINK);
}

void util_pack_aligned_hboxed(Gtk::Box& box, Gtk::Widget& widget, const UiMargins& margins, Size size) {
    auto& row = *Gtk::make_managed<Gtk::Box>();
    widget.set_size_request(size.width, size.height);
    // A column stretches its children across its width; here that happens to the row, not to the
    // widget.
    row.pack_start(widget, Gtk::PACK_SHRINK);
    util_pack_aligned(box, row, margins);
}

Gtk::Window* ui_window_of(Gtk::Widget& widget) {
    return dynamic_cast<Gtk::Window*>(widget.get_toplevel());
}

void util_show_pointer(Gtk::Widget& widget) {
    if (const auto window = widget.get_window())
        window->set_cursor();
}

} // namespace koralu
