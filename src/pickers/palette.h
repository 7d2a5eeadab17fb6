// The named colours from which every colour in the program is chosen.
#pragma once

#include "draw/color.h"

namespace koralu {

inline constexpr int PALETTE_COLUMNS = 19; // One for each hue, and one of greys.
inline constexpr int PALETTE_ROWS = 6;     // From dark to pale.
inline constexpr int PALETTE_MAIN_ROW = 2;

struct PaletteColor {
    Color color;
    std::string name; // Translated.
};

// Shown alone, the main row ends in white, black and transparent.
const PaletteColor& palette_color_at(int column, int row, bool row_alone);
// Null for a colour that the palette lacks.
const PaletteColor* palette_find(const Color& color);

} // namespace koralu
