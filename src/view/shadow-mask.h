// The soft shadows under a page's cells and its message bar.
#pragma once

#include "view/page-painter.h"

namespace koralu {

// An A8 image of the layout's area. The pages of a board mostly cast the same shadows, so the last few masks are kept.
// Main thread only.
Image shadow_mask(const Page& page, const PageLayout& layout, const PageLook& look);

} // namespace koralu
