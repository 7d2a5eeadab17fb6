// Asks for a picture: a symbol from any library, or an image file that is chosen or dropped.
#pragma once

#include "config/settings.h"
#include "symbols/symbol-libraries.h"

#include <gtkmm/window.h>

namespace koralu {

// The picture is taken into the board that is being edited. Nothing if the user cancelled or it cannot be read.
std::optional<Picture> dlg_pick_symbol(Gtk::Window* parent, const SymbolLibraries& libraries, const Settings& settings,
                                       const std::string& search_terms);

} // namespace koralu
