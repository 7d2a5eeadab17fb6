/*
 * Keeps a board's pages in list order, where the first is home, and numbers their tabs, which may
 * follow another order. Changes to the list end by emitting `changed`, when pages, tabs and
 * indexes already agree. Loading builds the new pages aside and swaps them in only when there is
 * at least one.
 */
#include "model/page-list.h"

#include <set>

namespace koralu {
namespace {

using PagePtr = PageList::PagePtr;

// Leaves room to count on from any index that a file gives.
constexpr int HIGHEST_INDEX = 1'000'000'000;

// Closes gaps: tabs 0, 2 and 5 become 0, 1 and 2, in the order given.
void number_tabs(const std::vector<PagePtr>& pages) {
    for (int tab = 0; const PagePtr& page : pages)
        page->tab = tab++;
}

} // namespace

std::vector<PagePtr> PageList::pages_by_tab() const {
    std::vector<PagePtr> sorted = pages_;
    // Stable, so pages that a file gives the same tab keep their order in the list.
    std::ranges::stable_sort(sorted, {}, &Page::tab);
    return sorted;
}

bool PageList::contains(const Page& page) const {
    return std::ranges::count(pages_, &page, &PagePtr::get) > 0;
}

PagePtr PageList::page_by_index(int index) const {
    const auto found = std::ranges::find(pages_, index, &Page::index);
    return found != pages_.end() ? *found : nullptr;
}

PagePtr PageList::page_from_name(std::string_view name) const {
    const auto found = std::ranges::find_if(pages_, [&](const PagePtr& page) { return page->name() == name; });
    return found != pages_.end() ? *found : nullptr;
}

// With "Food" and "Food 1" taken, the answer is "Food 2".
std::string PageList::new_available_name(const std::string& name) const {
    std::string candidate = name;
    for (int number = 1; page_from_name(candidate); ++number)
        candidate = name + " " + std::to_string(number);
    return candidate;
}

PagePtr PageList::add_page(const std::string& name) {
    const auto page = board_style_
                          ? std::make_shared<Page>(board_style_, board_style_->page_n_rows, board_style_->page_n_cols)
                          : std::make_shared<Page>(nullptr);
    page->index = next_index_++;
    page->tab = static_cast<int>(pages_.size());
    page->name = name;
    pages_.push_back(page);
    changed.emit();
    return page;
}

void PageList::remove_page(int index) {
    const PagePtr page = page_by_index(index);
    if (!page || pages_.size() == 1)
        return;
    std::erase(pages_, page);
    // Only the tabs are renumbered; the list keeps its order, so home changes only if the home
    // page was the one removed.
    number_tabs(pages_by_tab());
    changed.emit();
}

void PageList::move_page(const Page& page, int tab) {
    const auto found = std::ranges::find(pages_, &page, &PagePtr::get);
    if (found == pages_.end())
        return;
    // Held by a pointer of its own, because the next line replaces the list that `found` points
    // into.
    const PagePtr moved = *found;
    pages_ = pages_by_tab();
    std::erase(pages_, moved);
    // The limit is taken after the page is out: of three pages two are left, so tab 5 becomes 2,
    // the end, and -1 becomes 0.
    pages_.insert(pages_.begin() + std::clamp<std::ptrdiff_t>(tab, 0, std::ssize(pages_)), moved);
    number_tabs(pages_);
    changed.emit();
}

BoardResult PageList::load_from_file(const BoardBoardFile& file, const Progress& progress) {
    // A page whose group is missing is an empty one.
    const std::vector<int> numbers =
        listed_numbers(file.key_file, "Page", file.key_file.get_int("Board", "n_pages", 0));
    std::vector<PagePtr> pages;
    for (const int number : numbers) {
        pages.push_back(Page::from_file(board_style_, file, numbered_group("Page", number)));
        if (progress)
            progress(std::ssize(pages), std::ssize(numbers));
    }
    // Checked before anything is assigned, so the old pages survive a failure.
    if (pages.empty())
        return BoardResult::NOT_A_BOARD;

    pages_ = std::move(pages);
    make_indexes_unique();
    number_tabs(pages_by_tab());
    changed.emit();
    return BoardResult::OK;
}

// The first page with an index keeps it, as jumps may lead there. Later duplicates and indexes
// that are too high wait until the kept ones are all seen: 3, 3 and 7 with the counter at 0 raise
// it to 8, and the second 3 becomes 8.
void PageList::make_indexes_unique() {
    std::set<int> taken;
    std::vector<PagePtr> without_index;
    for (const PagePtr& page : pages_) {
        if (page->index <= HIGHEST_INDEX && taken.insert(page->index).second)
            next_index_ = std::max(next_index_, page->index + 1);
        else
            without_index.push_back(page);
    }
    for (const PagePtr& page : without_index)
        page->index = next_index_++;
}

void PageList::save_to_file(BoardBoardFile& file, const Progress& progress) const {
    const int count = static_cast<int>(pages_.size());
    file.key_file.set_int("Board", "n_pages", count);
    for (int number = 1; number <= count; ++number) {
        // Written in list order, not tab order, so that the home page comes back first.
        pages_[number - 1]->save_to_file(file, numbered_group("Page", number));
        if (progress)
            progress(number, count);
    }
}

void PageList::copy_from(const UndoSource& source, bool copy_uid) {
    const auto* other = begin_copy<PageList>(source, copy_uid, "PageList");
    if (!other)
        return;
    pages_ = copy_keeping(pages_, other->pages_, copy_uid, board_style_);
    // Going back to a snapshot must not lower the counter: 9 here and 6 there leaves 9, and an
    // index given out since is not used again.
    next_index_ = std::max(next_index_, other->next_index_);
    changed.emit();
}

} // namespace koralu
