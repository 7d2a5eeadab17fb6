/*
 * Pairs a list of group names with a tabless notebook, so that the list alone decides which page
 * shows. Each added group appends one page and one row, which keeps a row's index equal to its
 * page's index. Selecting a row then switches the notebook to that page. Callers get back an empty
 * column to fill with controls.
 */
#include "dialogs/options/group-pages.h"

namespace koralu {

GroupPages::GroupPages(const UiForm& side, const UiForm& body, Size page_size)
    : list_(side.make<UiTreeView>(UiIconTextLayout{.cell_height = 46, .pixbuf_margin_y = 11, .whole_text = true})),
      notebook_(body.make<UiNotebook>()), page_size_(page_size) {
    list_.expand()->get_selection()->set_mode(Gtk::SELECTION_BROWSE);
    notebook_.expand()->set_show_tabs(false);
    // The callback holds copies of both items and not `this`, so it goes on working after a
    // GroupPages that was local to a function is gone.
    ui_follow(
        *notebook_, [list = list_, notebook = notebook_] { notebook->set_current_page(std::max(0, list->selected())); },
        list_->selected);
}

UiForm GroupPages::add(const std::string& name, const std::string& icon) const {
    const UiForm holder = UiForm::make_column(0);
    const UiForm page = UiForm::make_column(30).border(20);
    const auto scrolled = holder.scrolled(*page, page_size_).expand();
    scrolled->set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
    // With a height of 540 the page keeps that size and scrolls, while with -1 its natural height
    // is passed on to the notebook.
    scrolled->set_propagate_natural_height(page_size_.height < 0);
    notebook_->append_page(*holder);

    std::vector<UiRow> groups = list_->rows();
    groups.push_back({name, ui_icon(icon)});
    list_->set_rows(std::move(groups));
    // Replacing the rows may disturb the selection, so the first group is selected again after
    // each addition.
    list_->selected = 0;
    return page;
}

} // namespace koralu
