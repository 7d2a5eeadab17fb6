/*
 * Refuses a page name under which the list already finds a page. The name dialog gets this check
 * as a callback that refers to the caller's list, and the callback gives back the objection or
 * nothing.
 */
#include "pickers/page-name.h"

#include "pickers/text-input.h"

namespace koralu {

std::optional<std::string> page_name_objection(const PageList& pages, const std::string& name) {
    if (pages.page_from_name(name))
        return _("A page with that name already exists. Please enter a different name.");
    return std::nullopt;
}

std::optional<std::string> dlg_new_page_name(Gtk::Window* parent, const PageList& pages, const std::string& message,
                                             const std::string& default_name) {
    return dlg_ask_name(parent, {_("New page"), message, default_name},
                        [&](const std::string& name) { return page_name_objection(pages, name); });
}

} // namespace koralu
