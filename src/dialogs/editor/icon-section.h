// The way in which the editors head a group of controls.
#pragma once

#include "ui/form.h"

namespace koralu {

// Adds an icon with a title beside it, and gives the column below the title.
inline UiForm icon_section(const UiForm& form, const std::string& icon, const std::string& title) {
    const UiForm row = form.row(20);
    row.image(ui_icon(icon)).valign(Gtk::ALIGN_START);
    const UiForm column = row.column(20).expand();
    column.heading(title);
    return column;
}

} // namespace koralu
