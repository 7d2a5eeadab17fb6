/*
 * Holds the open board and the page on show, and replaces them together, so that `page` is a page
 * of `board` whenever a signal goes out. Both ways of changing the page end in `present_page`,
 * which wakes the cells, draws the page and then tells the listeners.
 */
#include "player/stage.h"

namespace koralu {

Stage::Stage(Access& access, const Preferences& preferences, Bar& bar) : view(access, preferences, bar) {
    view.set_size_request(510, 300);
}

void Stage::set_board(std::shared_ptr<Board> board) {
    // Listeners still point into the old board until they have heard of the new one.
    const auto old_board = std::exchange(board_, std::move(board));
    const auto old_page = std::exchange(page_, board_->page_list.home_page());
    MediaFolder::set_current(board_->media_folder);
    board_connections_.clear();
    // If an edit or an undo takes the page on show out of the list, the home page replaces it.
    board_connections_ += board_->page_list.changed.connect([this] {
        if (!board_->page_list.contains(*page_))
            set_page(*board_->page_list.home_page());
    });
    board_changed.emit();
    present_page();
}

void Stage::set_page(Page& page) {
    if (&page == page_.get() || !board_->page_list.contains(page))
        return;
    // Keeps the former page alive until the listeners have turned to the new one.
    const auto old_page = std::exchange(page_, page.shared_from_this());
    present_page();
}

void Stage::wake_cells() {
    for (const Page::CellPtr& cell : page_->cells())
        cell->sensitive = true;
}

void Stage::present_page() {
    wake_cells();
    view.show_page(page_, board_->ref_width());
    view.grab_focus();
    page_changed.emit();
}

} // namespace koralu
