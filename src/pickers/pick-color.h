// Lets the user choose a colour of the palette.
#pragma once

#include "draw/geometry.h"
#include "pickers/palette.h"

#include <gtkmm/window.h>

namespace koralu {

struct Swatch {
    Color color;
    bool gradient = false;

    // Over a checkerboard, which shows where the colour is not opaque.
    void draw(const Canvas& cr, const Rect& area) const;
    bool operator==(const Swatch&) const = default;
};

struct ColorOptions {
    bool use_gradient = false;         // Whether the gradient can be switched.
    int folded_row = PALETTE_MAIN_ROW; // The shades that are on show until the palette is unfolded.
};

// Nothing if the user cancelled.
std::optional<Swatch> dlg_pick_color(Gtk::Window* parent, const Swatch& previous, const ColorOptions& options = {});

} // namespace koralu
