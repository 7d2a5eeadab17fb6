// The shown page as pixels, so that moving a highlight over it only copies them.
#pragma once

#include "view/page-painter.h"

namespace koralu {

class PageImage {
public:
    // Both only take note. However many changes there are, the next `paint` draws once.
    void invalidate() { all_stale_ = true; }
    void invalidate(const Rect& box);

    // `density` is the screen's number of pixels to one of the layout's.
    void paint(const Canvas& cr, const Page& page, const PageLayout& layout, const PageLook& look, int density);

private:
    Image image_;
    PageLook look_;
    bool all_stale_ = true;
    std::vector<Rect> stale_;
};

} // namespace koralu
