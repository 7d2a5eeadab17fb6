/*
 * Holds the table of hues and shades and turns it once into a flat list of named colours. Lookup
 * by place and lookup by colour both lead to entries of that one list. It never changes after it
 * is built, so references and pointers to its entries stay valid, and two lookups can be compared
 * by address.
 */
#include "pickers/palette.h"

#include "base/i18n.h"
#include "base/text.h"

namespace koralu {
namespace {

// These numbers end the names, in the order of the shades below: the first pink is "Pink 900".
constexpr int SHADES[PALETTE_ROWS] = {900, 700, 500, 300, 100, 50};

constexpr struct {
    const char* name;
    unsigned shades[PALETTE_ROWS];
} HUES[PALETTE_COLUMNS] = {
    {N_("Pink"), {0x880E4F, 0xC2185B, 0xE91E63, 0xF06292, 0xF8BBD0, 0xFCE4EC}},
    {N_("Purple"), {0x4A148C, 0x7B1FA2, 0x9C27B0, 0xBA68C8, 0xE1BEE7, 0xF3E5F5}},
    {N_("Deep purple"), {0x311B92, 0x512DA8, 0x673AB7, 0x9575CD, 0xD1C4E9, 0xEDE7F6}},
    {N_("Indigo"), {0x1A237E, 0x303F9F, 0x3F51B5, 0x7986CB, 0xC5CAE9, 0xE8EAF6}},
    {N_("Blue"), {0x0D47A1, 0x1976D2, 0x2196F3, 0x64B5F6, 0xBBDEFB, 0xE3F2FD}},
    {N_("Light blue"), {0x01579B, 0x0288D1, 0x03A9F4, 0x4FC3F7, 0xB3E5FC, 0xE1F5FE}},
    {N_("Cyan"), {0x006064, 0x0097A7, 0x00BCD4, 0x4DD0E1, 0xB2EBF2, 0xE0F7FA}},
    {N_("Teal"), {0x004D40, 0x00796B, 0x009688, 0x4DB6AC, 0xB2DFDB, 0xE0F2F1}},
    {N_("Green"), {0x1B5E20, 0x388E3C, 0x4CAF50, 0x81C784, 0xC8E6C9, 0xE8F5E9}},
    {N_("Light green"), {0x33691E, 0x689F38, 0x8BC34A, 0xAED581, 0xDCEDC8, 0xF1F8E9}},
    {N_("Lime"), {0x827717, 0xAFB42B, 0xCDDC39, 0xDCE775, 0xF0F4C3, 0xF9FBE7}},
    {N_("Yellow"), {0xF57F17, 0xFBC02D, 0xFFEB3B, 0xFFF176, 0xFFF9C4, 0xFFFDE7}},
    {N_("Amber"), {0xFF6F00, 0xFFA000, 0xFFC107, 0xFFD54F, 0xFFECB3, 0xFFF8E1}},
    {N_("Orange"), {0xE65100, 0xF57C00, 0xFF9800, 0xFFB74D, 0xFFE0B2, 0xFFF3E0}},
    {N_("Deep orange"), {0xBF360C, 0xE64A19, 0xFF5722, 0xFF8A65, 0xFFCCBC, 0xFBE9E7}},
    {N_("Red"), {0xB71C1C, 0xD32F2F, 0xF44336, 0xE57373, 0xFFCDD2, 0xFFEBEE}},
    {N_("Brown"), {0x3E2723, 0x5D4037, 0x795548, 0xA1887F, 0xD7CCC8, 0xEFEBE9}},
    {N_("Blue grey"), {0x263238, 0x455A64, 0x607D8B, 0x90A4AE, 0xCFD8DC, 0xECEFF1}},
    {N_("Grey"), {0x212121, 0x616161, 0x9E9E9E, 0xE0E0E0, 0xF8F8F8, 0xFAFAFA}},
};

// The colours stand column by column, and transparent follows them.
constexpr int TRANSPARENT = PALETTE_COLUMNS * PALETTE_ROWS;
// The greys are the last column, so this is their darkest shade: 114 - 6 = 108.
constexpr int BLACK = TRANSPARENT - PALETTE_ROWS;
// The palest grey, at 113, the last place before transparent.
constexpr int WHITE = TRANSPARENT - 1;

const std::vector<PaletteColor>& palette() {
    // Built on the first call, so the names are in the language that is set at that time.
    static const auto all = [] {
        std::vector<PaletteColor> colors;
        for (const auto& hue : HUES)
            for (int row = 0; row < PALETTE_ROWS; ++row)
                colors.push_back({Color::rgb(hue.shades[row]), string_printf("%s %d", _(hue.name), SHADES[row])});
        colors[BLACK].name = _("Black");
        colors[WHITE].name = _("White");
        // Must come straight after the grid, as TRANSPARENT is the index 114.
        colors.push_back({Color::transparent(), _("Transparent")});
        return colors;
    }();
    return all;
}

} // namespace

// In the main row shown alone, column 18 gives transparent, 17 black and 16 white, in place of the
// grey, blue grey and brown there. Another row shown alone keeps its own colours.
const PaletteColor& palette_color_at(int column, int row, bool row_alone) {
    constexpr int FROM_THE_END[] = {TRANSPARENT, BLACK, WHITE};
    const int from_end = PALETTE_COLUMNS - 1 - column;
    if (row_alone && row == PALETTE_MAIN_ROW && from_end < std::ssize(FROM_THE_END))
        return palette()[FROM_THE_END[from_end]];
    // Column 4 and row 2 give 4 * 6 + 2 = 26, which is "Blue 500".
    return palette()[column * PALETTE_ROWS + row];
}

const PaletteColor* palette_find(const Color& color) {
    const auto found = std::ranges::find_if(palette(), [&](const auto& entry) { return entry.color.equals(color); });
    return found != palette().end() ? &*found : nullptr;
}

} // namespace koralu
