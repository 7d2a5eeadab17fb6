/*
 * Lets the user select pages of the source board and a way to treat their styles, then imports
 * them as one undo step and goes to the first copy.
 */
#include "dialogs/editor/import-board.h"

#include "dialogs/editor/import-pages.h"
#include "dialogs/editor/page-selection.h"

namespace koralu {

void dlg_import_board(Player& player, Gtk::Window* parent, const Board& source) {
    Property<ImportStyles> styles = ImportStyles::AS_CUSTOM;
    PageSelection selection(player, parent, source, _("Import board"), _("Select the pages you want to import"));
    const UiForm form = selection.dialog.content.column(15);
    form.radio(_("Import page and cell styles as custom styles"), styles, ImportStyles::AS_CUSTOM);
    form.radio(_("Convert pages and cells to existing styles"), styles, ImportStyles::CONVERT);

    const auto pages = selection.run();
    // Past this point there is at least one page, and import_pages gives a copy for each, so
    // front() below has something to take.
    if (pages.empty())
        return;
    player.add_undo_entry(_("import board"), player.board().page_list);
    player.set_page(*import_pages(player.board(), pages, styles).front());
}

} // namespace koralu
