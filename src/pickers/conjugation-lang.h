// Asks in which language a cell's verb is to be conjugated.
#pragma once

#include "base/i18n.h"

#include <gtkmm/window.h>

namespace koralu {

// `current` if the user cancelled.
I18nLang dlg_conjugation_lang(Gtk::Window* parent, I18nLang current);

} // namespace koralu
