// Lets the user choose one of the program's own fonts.
#pragma once

#include <gtkmm/window.h>

#include <optional>

namespace koralu {

struct FontChoice {
    std::string family;
    std::string style;
    std::optional<int> size = {}; // In pixels. Without one, none is shown or offered.

    // Such as "Open Sans Regular 13".
    std::string to_string() const;
    bool operator==(const FontChoice&) const = default;
};

// What the lists lack is kept unless the user chooses something else. Nothing if the user cancelled.
std::optional<FontChoice> dlg_pick_font(Gtk::Window* parent, const FontChoice& previous);

} // namespace koralu
