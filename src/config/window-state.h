// What the next start takes over from this one: where the main window was, and the style of the last new board.
#pragma once

#include "base/fields.h"
#include "base/property.h"
#include "draw/geometry.h"

namespace koralu {

struct WindowState {
    // Where the file says nothing, the window is centred on a monitor of this size.
    static WindowState load(Size monitor);
    [[nodiscard]] bool save() const;

    // Without one, the window stays where the window manager puts it.
    bool has_position() const { return window_x >= 0 && window_y >= 0; }

    Property<int> window_x{-1};
    Property<int> window_y{-1};
    Property<int> window_width{1500};
    Property<int> window_height{800};
    Property<bool> last_used_style_preset{true}; // Otherwise the style is one of the user's own.
    Property<std::string> last_used_style_name{"aac"};

    static void each_field(auto visit) {
        const auto is_window_side = within(1, 32767);
        visit("window_x", &WindowState::window_x);
        visit("window_y", &WindowState::window_y);
        visit("window_width", &WindowState::window_width, is_window_side);
        visit("window_height", &WindowState::window_height, is_window_side);
        visit("last_used_style_preset", &WindowState::last_used_style_preset);
        visit("last_used_style_name", &WindowState::last_used_style_name, is_plain_file_name);
    }
};

} // namespace koralu
