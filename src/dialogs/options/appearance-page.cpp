/*
 * Fills the page that sets a cell's outline, with a row of thickness and colour for each of four
 * states. The controls are bound to the draft's properties, and nothing is saved here.
 */
#include "dialogs/options/preference-pages.h"
#include "pickers/color-view.h"

namespace koralu {

void fill_appearance_page(const UiForm& page, Preferences& draft) {
    const UiForm section = page.section(_("Cell outline"), 20);
    // Takes the properties by reference, so that the controls edit the draft itself. The common
    // label width of 120 lines up the scales of all the rows.
    const auto outline = [&](const char* label, Property<int>& thickness, Property<Color>& color) {
        const UiForm row = section.row(label, 120).margins({.right = 40});
        row.scale(thickness, preference_range::OUTLINE_THICKNESS).width(250).tooltip(_("Outline thickness"));
        ui_color_view(row, color).at_end().tooltip(_("Outline colour"));
    };
    outline(_("When hovered"), draft.hover_outline_thickness, draft.hover_outline_color);
    outline(_("Scanning"), draft.scan_outline_thickness, draft.scan_outline_color);
    outline(_("Navigation"), draft.nav_outline_thickness, draft.nav_outline_color);
    outline(_("When activated"), draft.activate_outline_thickness, draft.activate_outline_color);
}

} // namespace koralu
