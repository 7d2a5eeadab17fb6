/*
 * Asks for a name, and if wanted a page to clone, then adds the page and shows it. A refused name
 * brings the dialog back with the input kept, while cancelling ends the loop with the board
 * unchanged.
 */
#include "dialogs/editor/add-page.h"

#include "model/board.h"
#include "pickers/page-name.h"
#include "pickers/pages.h"
#include "ui/message-dialog.h"

namespace koralu {

void dlg_add_page(Player& player, Gtk::Window* parent) {
    PageList& pages = player.board().page_list;
    Property<std::string> name;
    Property<bool> clone = false;
    Property<int> source_index = pages.home_page()->index;

    UiDialog dialog(parent, _("New page"));
    const UiForm form = dialog.content;
    form.heading(i18n_with_colon(_("Enter a name for the new page")));
    const auto entry = form.entry(name, "", UiEntrySize::LARGE).width(300).margins({0, 20, 5, 5});
    form.check(i18n_with_colon(_("Clone existing page")), clone).margins({0, 0, 5, 5});
    ui_page_button(form, player, source_index).margins({0, 0, 10, 10}).sensitive_when(clone);
    dialog.cancel_ok(UiDialog::Order::OK_CANCEL).sensitive_when(!ui_is(name, ""));

    while (dialog.run_ok()) {
        if (const auto objection = page_name_objection(pages, name)) {
            ui_tell(&dialog, *objection);
            entry->grab_focus(); // Which selects its text.
            continue;
        }
        // Recorded before the page is added, so that undo can return to the list without it.
        player.add_undo_entry(_("add page"), pages);
        Page& page = player.add_page_full(name);
        // The content is copied before set_page(), so the page is complete when it is shown.
        if (clone())
            page.copy_content_from(*pages.page_by_index(source_index), false);
        return player.set_page(page);
    }
}

} // namespace koralu
