// The list of a board's pages with their thumbnails, to choose one from or to browse through.
#pragma once

#include "model/page.h"
#include "ui/form.h"

namespace koralu {

// Null if the user cancelled.
std::shared_ptr<Page> dlg_pick_page(Player& player, Gtk::Window* parent);

// Shows each page as it is selected, and lets pages be deleted. True if the user asked to edit the page now on show.
bool dlg_browse_pages(Player& player, Gtk::Window* parent);

// Adds a button that names the page with this index, and lets another be picked. An index that no page has stays
// until another is picked, and the button says that it leads nowhere.
UiItem<UiFlatButton> ui_page_button(const UiForm& form, Player& player, Property<int>& page_index);

// Said of a jump whose page the board does not have, as after an import that left it behind.
std::string ui_leads_nowhere();

} // namespace koralu
