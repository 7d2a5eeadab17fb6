/*
 * Lists the pages of a board in a dialog and fills in their thumbnails as a job delivers them.
 * DlgPages holds what picking and browsing share: the rows, the search and the thumbnails by page
 * index. Row numbers match positions in the page list, so a row leads straight to its page.
 * Picking returns the page to the caller, while browsing moves the player itself on each selection
 * and ends with whether to edit.
 */
#include "pickers/pages.h"

#include "player/player.h"
#include "ui/message-dialog.h"
#include "view/thumbnail-job.h"

namespace koralu {
namespace {

using PagePtr = PageList::PagePtr;

constexpr Size THUMB_SIZE{144, 81};
constexpr UiIconTextLayout ROW_LAYOUT{
    .cell_height = 89, .pixbuf_margin_x = 4, .pixbuf_margin_y = 4, .label_x = 171, .label_y = 50, .font_size = 15};

// What both uses have in common. It opens at once, and the thumbnails follow.
class DlgPages {
public:
    DlgPages(Player& player, Gtk::Window* parent, int width)
        : dialog(parent, _("Pages")), pages_(player.board().page_list) {
        dialog.content.entry(search_, _("Search") + std::string("..."));
        dialog.content.scrolled(list, {width, 350});
        // Activating a row answers OK, which picks the page in one use and merely closes the
        // window in the other.
        list.activated.connect([this](int) { dialog.response(UiDialog::OK); });
        search_.changed.connect([this] { select_first_match(); });

        list_pages();
        connections_ += pages_.changed.connect([this] { list_pages(); });
        // Both handlers are connected before the job starts, so no thumbnail can arrive unheard.
        thumbnails_.drawing_page.connect([&player](Page& page) { player.refresh_text_contents(page); });
        thumbnails_.thumb_ready.connect([this](const Page& page, const Pixbuf& thumb) { show_thumb(page, thumb); });
        thumbnails_.start(player.board(), player.preferences, THUMB_SIZE);
    }

    PagePtr page_at(int row) const { return pages_.pages().at(row); }

    UiDialog dialog;
    UiTreeView list{ROW_LAYOUT};

private:
    // The home page's row is disabled. Until a thumbnail has come, the map lookup adds an empty
    // one, and the row is shown without a picture.
    UiRow row_of(const Page& page) {
        return {.text = page.name, .pixbuf = thumbs_[page.index], .disabled = &page == pages_.home_page().get()};
    }

    void list_pages() {
        list.set_rows(ui_rows(pages_.pages(), [this](const PagePtr& page) { return row_of(*page); }));
    }

    // The thumbnail is kept even if the page has no row now. The page is sought by address, since
    // it may have moved in the list or left it.
    void show_thumb(const Page& page, const Pixbuf& thumb) {
        thumbs_[page.index] = thumb;
        if (const auto found = std::ranges::find(pages_.pages(), &page, &PagePtr::get); found != pages_.pages().end())
            list.set_row(int(found - pages_.pages().begin()), row_of(page));
    }

    // Compares the start of each name without regard to case, so "an" finds "Animals". An empty
    // search or one without a match leaves the selection alone.
    void select_first_match() {
        const std::string start = string_lower(search_());
        const auto found = std::ranges::find_if(
            list.rows(), [&](const UiRow& row) { return string_lower(row.text).starts_with(start); });
        if (!start.empty() && found != list.rows().end())
            list.selected = int(found - list.rows().begin());
    }

    PageList& pages_;
    Property<std::string> search_;
    std::map<int, Pixbuf> thumbs_; // By page index.
    ThumbnailJob thumbnails_;
    // Declared last and so destroyed first, while the members that list_pages uses still exist.
    Connections connections_;
};

} // namespace

PagePtr dlg_pick_page(Player& player, Gtk::Window* parent) {
    DlgPages pages(player, parent, 350);
    pages.dialog.cancel_ok(UiDialog::Order::OK_CANCEL);
    if (!pages.dialog.run_ok())
        return nullptr;
    // OK without a selected row counts as the page with index 0.
    return pages.list.selected() < 0 ? player.board().page_list.page_by_index(0) : pages.page_at(pages.list.selected);
}

bool dlg_browse_pages(Player& player, Gtk::Window* parent) {
    constexpr int EDIT = 1;
    DlgPages pages(player, parent, 450);
    UiTreeView& list = pages.list;
    // A selection of -1 means no row, and the player then stays on its page.
    list.selected.changed.connect([&] {
        if (list.selected() >= 0)
            player.set_page(*pages.page_at(list.selected));
    });

    list.add_button("delete", [&](int row) {
        const PagePtr page = pages.page_at(row);
        // TRANSLATORS: Followed by a space, the page's name in single quotes and a question mark.
        if (!ui_ask(&pages.dialog, _("Are you sure you want to remove page") + (" '" + page->name() + "'?")))
            return;
        // The undo entry is given the page list while the page is still in it. The selection then
        // moves to the first row, so that the player need not show a page that is being removed.
        player.add_undo_entry(_("remove page"), player.board().page_list);
        list.selected = 0;
        player.board().page_list.remove_page(page->index);
    });
    list.add_button(
        "edit",
        [&](int row) {
            // Selecting the row first lets the handler above bring the page on show before the
            // dialog closes.
            list.selected = row;
            pages.dialog.response(EDIT);
        },
        false);
    return pages.dialog.run() == EDIT;
}

std::string ui_leads_nowhere() {
    return _("Leads nowhere: no such page");
}

UiItem<UiFlatButton> ui_page_button(const UiForm& form, Player& player, Property<int>& page_index) {
    const PageList& pages = player.board().page_list;
    // The form is copied into the handler, but the player and the index are held by reference and
    // must outlive the button.
    const auto pick = [form, &player, &page_index] {
        if (const PagePtr page = dlg_pick_page(player, ui_window_of(*form)))
            page_index = page->index;
    };
    const auto button = form.flat_button("", pick, 250);
    ui_follow(
        *button,
        [button, &pages, &page_index] {
            const PagePtr page = pages.page_by_index(page_index);
            button->set_label(page ? page->name() : ui_leads_nowhere());
        },
        page_index);
    return button;
}

} // namespace koralu
