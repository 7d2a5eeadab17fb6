/*
 * Works out which page a jump leads to and keeps a trail of the indexes of pages left. It only
 * returns the page; a forward jump without a valid target returns the shown one and records
 * nothing.
 */
#include "player/page-history.h"

namespace koralu {

Page& PageHistory::jump_to_index(const PageList& list, Page& shown, int index) {
    return leave(shown, list.page_by_index(index));
}

Page& PageHistory::jump_by(const PageList& list, Page& shown, int steps) {
    const auto& pages = list.pages();
    // Steps count places in the list, not page indexes: from place 3 of 5 pages, 2 steps give 5,
    // which is outside, so the shown page stays.
    const auto place = std::ranges::find(pages, &shown, &PageList::PagePtr::get) - pages.begin() + steps;
    return leave(shown, place >= 0 && place < std::ssize(pages) ? pages[place] : nullptr);
}

Page& PageHistory::jump_back(const PageList& list, Page& shown) {
    // A step that would lead nowhere is passed over, or it would block the way back for good.
    while (!trail_.empty()) {
        const auto page = list.page_by_index(trail_.back());
        trail_.pop_back();
        if (page && page.get() != &shown)
            return *page;
    }
    return jump_home(list, shown);
}

Page& PageHistory::jump_home(const PageList& list, Page& shown) {
    Page& home = *list.home_page();
    // Going home ends the trail, but asking for home while on it keeps the trail.
    if (&home != &shown)
        clear();
    return home;
}

Page& PageHistory::leave(Page& shown, const PageList::PagePtr& target) {
    if (!target || target.get() == &shown)
        return shown;
    trail_.push_back(shown.index);
    return *target;
}

} // namespace koralu
