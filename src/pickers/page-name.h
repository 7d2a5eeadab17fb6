// Asks for a name that no page of the board has.
#pragma once

#include "model/page-list.h"

#include <gtkmm/window.h>

namespace koralu {

// The message that says why a page cannot have this name, if it cannot.
std::optional<std::string> page_name_objection(const PageList& pages, const std::string& name);

// Nothing if the user cancelled.
std::optional<std::string> dlg_new_page_name(Gtk::Window* parent, const PageList& pages, const std::string& message,
                                             const std::string& default_name = {});

} // namespace koralu
