// The pages of a board, or of the notes file. The first is the home page.
#pragma once

#include "model/page.h"

namespace koralu {

class PageList : public UndoSource {
public:
    using PagePtr = std::shared_ptr<Page>;
    // Told after each page how many are done, and of how many.
    using Progress = std::function<void(int done, int total)>;

    explicit PageList(std::shared_ptr<BoardStyle> board_style = nullptr) : board_style_(std::move(board_style)) {}

    // Pages were added, removed, reordered or replaced. A page that has left the list lives as long as it is held.
    sigc::signal<void()> changed;

    const std::vector<PagePtr>& pages() const { return pages_; }
    // In the order of their tabs, which a file may give apart from that of the list.
    std::vector<PagePtr> pages_by_tab() const;
    bool contains(const Page& page) const;

    // These give null when there is none.
    PagePtr home_page() const { return pages_.empty() ? nullptr : pages_.front(); }
    PagePtr page_by_index(int index) const;
    PagePtr page_from_name(std::string_view name) const;

    // `name` if no page has it, else with the first number that makes it new.
    std::string new_available_name(const std::string& name) const;

    // Appends an empty page with the board's grid, a new index and the last tab.
    PagePtr add_page(const std::string& name);
    // The last page is never removed.
    void remove_page(int index);
    // Moves a page's tab and puts the list in the order of the tabs, so the first tab's page becomes the home page.
    // A page of another list is not moved.
    void move_page(const Page& page, int tab);

    // A failure changes nothing.
    [[nodiscard]] BoardResult load_from_file(const BoardBoardFile& file, const Progress& progress = {});
    void save_to_file(BoardBoardFile& file, const Progress& progress = {}) const;

    // Its pages belong to no board, as a page's snapshot does.
    std::shared_ptr<UndoSource> clone() const override { return copy_of(*this, true, nullptr); }
    void copy_from(const UndoSource& source, bool copy_uid) override;

private:
    void make_indexes_unique();

    std::shared_ptr<BoardStyle> board_style_;
    std::vector<PagePtr> pages_;
    // It never goes down, so that a jump to a deleted page does not come to lead to a new one.
    int next_index_ = 0;
};

} // namespace koralu
