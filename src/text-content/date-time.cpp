/*
 * Writes the current local date, time or both into a cell, and lets the user choose between them
 * in a dialog that edits a draft.
 */
#include "text-content/date-time.h"

#include "pickers/settings-dialog.h"

#include <glibmm/datetime.h>

namespace koralu {

void TextContentDateTime::update_content(Player&, Cell& cell) {
    const auto now = Glib::DateTime::create_now_local();
    std::vector<std::string> parts;
    if (show_date)
        parts.push_back(now.format("%d/%m/%Y"));
    if (show_time)
        parts.push_back(now.format("%H:%M"));
    // The space goes only between two parts; with both switched off the cell is empty.
    cell.text = string_join(parts, " ");
}

bool TextContentDateTime::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    SettingsDialog dialog(*this, player, parent, cell);
    dialog.form.check(_("Show date"), dialog.draft.show_date);
    dialog.form.check(_("Show time"), dialog.draft.show_time);
    return dialog.run();
}

} // namespace koralu
