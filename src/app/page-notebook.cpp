/*
 * Shows the board's pages as tabs and carries clicks and drags on them back to the player. The
 * page list is the authority: after a change the tabs are thrown away and built anew from it. The
 * flag refreshing_ tells the notebook's own switching during such work from a click of the user,
 * and stale_ marks the time in which the tabs no longer match the list.
 */
#include "app/page-notebook.h"

#include "player/player.h"
#include "player/stage.h"
#include "ui/form.h"
#include "ui/window.h"

namespace koralu {
namespace {

// What the notebook holds behind a tab. It is empty, for the page view lies elsewhere in the window.
struct PageNotebookPageChild : Gtk::Box {
    // Shown at once, since GTK refuses to switch to a tab whose child is hidden.
    explicit PageNotebookPageChild(std::shared_ptr<Page> its_page) : page(std::move(its_page)) { show(); }

    const std::shared_ptr<Page> page;
};

// The cast holds because add_tab, the one place that appends to the notebook, uses this type for
// each child.
Page& page_of(Gtk::Widget* child) {
    return *static_cast<PageNotebookPageChild*>(child)->page;
}

} // namespace

PageNotebook::PageNotebook(Player& player, Actions& actions) : player_(player) {
    set_size_request(-1, 44);
    notebook_.set_scrollable();
    notebook_.set_can_focus(false);
    notebook_.draw_background = false;
    notebook_.draw_outline = false;
    notebook_.fancy_tabs = true;
    pack_start(notebook_);
    add_button("more_vert", actions[Action::VIEW_PAGES]);
    add_button("add", actions[Action::ADD_PAGE]);
    player.window.content.pack_start(*this, Gtk::PACK_SHRINK);
    show_all();

    connections_ += notebook_.signal_switch_page().connect([this](Gtk::Widget* child, guint) {
        // GTK also sends this signal when tabs are added, removed or selected by code, which must
        // not change the player's page.
        if (!refreshing_)
            player_.set_page(page_of(child));
    });
    connections_ += notebook_.signal_page_reordered().connect(sigc::mem_fun(*this, &PageNotebook::on_tab_dragged));
    connections_ += player.access.edit_mode.changed.connect([this] { set_visible(player_.edit_mode()); });
    connections_ += player.stage.page_changed.connect([this] { show_current_tab(); });
    connections_ += player.stage.board_changed.connect([this] { follow_board(); });
    follow_board();
}

void PageNotebook::add_button(const std::string& icon, const UiAction& action) {
    UiForm(*this)
        .image_button(
            icon, action.tooltip_text, [&action] { action.trigger(); }, 44)
        .at_end()
        ->set_can_focus(false);
}

void PageNotebook::follow_board() {
    board_connections_.clear();
    // The list may change inside the notebook's own handling of a drag, when its tabs must not be taken from it.
    board_connections_ +=
        player_.board().page_list.changed.connect([this] { stale_.when_idle([this] { refresh(); }); });
    refresh();
}

void PageNotebook::refresh() {
    const auto refreshing = raise_flag(refreshing_);
    // Must come before show_current_tab, which does nothing while a refresh is pending.
    stale_.stop();
    // These handlers hold references to the tabs, so they go before the tabs do.
    tab_connections_.clear();
    // An index of -1 means the last page, and null comes back once none is left.
    while (Gtk::Widget* child = notebook_.get_nth_page(-1))
        delete child;
    for (const auto& page : player_.board().page_list.pages_by_tab())
        add_tab(page);
    show_current_tab();
}

void PageNotebook::add_tab(const std::shared_ptr<Page>& page) {
    auto& child = *Gtk::make_managed<PageNotebookPageChild>(page);
    auto& tab = *Gtk::make_managed<UiNotebookTab>(page->name());
    if (page == player_.board().page_list.home_page())
        tab.set_pixbufs(ui_icon("home"), ui_icon("home_active"));
    notebook_.append_page(child, tab);
    notebook_.set_tab_reorderable(child);
    tab_connections_ += page->name.changed.connect([&tab, &name = page->name] { tab.set_title(name); });
}

void PageNotebook::show_current_tab() {
    const auto refreshing = raise_flag(refreshing_);
    // With a rebuild pending, the page's tab number could point at the wrong tab; the refresh
    // calls this again.
    if (!stale_.running())
        notebook_.set_current_page(player_.page().tab);
}

// GTK has already moved the tab, and the page list now follows it. The undo entry is added before
// the move, while the list still has its former order.
void PageNotebook::on_tab_dragged(Gtk::Widget* child, int place) {
    PageList& pages = player_.board().page_list;
    player_.add_undo_entry(_("reorder pages"), pages);
    pages.move_page(page_of(child), place);
}

} // namespace koralu
