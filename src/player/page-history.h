// Where the jumps lead, and the trail that they leave for the way back.
#pragma once

#include "model/page-list.h"

namespace koralu {

// Each jump is given the page on show and gives the page to show, which is the same one if it leads nowhere.
class PageHistory {
public:
    Page& jump_to_index(const PageList& list, Page& shown, int index);
    // To a neighbour in the list, without wrapping around.
    Page& jump_by(const PageList& list, Page& shown, int steps);
    // Without a trail, this leads home.
    Page& jump_back(const PageList& list, Page& shown);
    Page& jump_home(const PageList& list, Page& shown);

    void clear() { trail_.clear(); }

private:
    Page& leave(Page& shown, const PageList::PagePtr& target);

    std::vector<int> trail_; // Page indexes, the latest last.
};

} // namespace koralu
