// Packing a widget into a box with margins, and the mouse pointer.
#pragma once

#include "draw/geometry.h"

#include <gtkmm/box.h>
#include <gtkmm/window.h>

namespace koralu {

struct UiMargins {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

void ui_set_margins(Gtk::Widget& widget, const UiMargins& margins);

// The widget neither expands nor fills.
void util_pack_aligned(Gtk::Box& box, Gtk::Widget& widget, const UiMargins& margins = {});
void util_pack_aligned_end(Gtk::Box& box, Gtk::Widget& widget, const UiMargins& margins = {});
// In a row of its own, so that it keeps its size in a column.
void util_pack_aligned_hboxed(Gtk::Box& box, Gtk::Widget& widget, const UiMargins& margins, Size size);

// The parent for a dialog that the widget opens. Null if it is in no window.
Gtk::Window* ui_window_of(Gtk::Widget& widget);

// Gives the widget's window the default pointer again.
void util_show_pointer(Gtk::Widget& widget);

} // namespace koralu
