// Edits the text of a one-line field in a larger window, where it may have line breaks.
#pragma once

#include "ui/form.h"

namespace koralu {

// The text as it was if the user cancelled.
std::string dlg_edit_text(Gtk::Window* parent, const std::string& text);

// Adds a large entry to the row, and after it the button that opens that window.
UiItem<UiEntry> ui_pop_out_entry(const UiForm& row, Property<std::string>& text, const std::string& hint);

} // namespace koralu
