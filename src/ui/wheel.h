// Keeps the mouse wheel from editing what it merely passes over.
#pragma once

#include <gtkmm/widget.h>

namespace koralu {

// On a page that scrolls, the wheel moves the page and leaves the control's value alone.
inline void ui_leave_wheel_to_page(Gtk::Widget& control) {
    const auto pass_on = [&control](GdkEventScroll*) {
        if (control.get_ancestor(GTK_TYPE_SCROLLED_WINDOW))
            g_signal_stop_emission_by_name(control.gobj(), "scroll-event");
        return false;
    };
    control.signal_scroll_event().connect(pass_on, false);
}

} // namespace koralu
