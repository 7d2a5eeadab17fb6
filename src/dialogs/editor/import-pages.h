// Copies pages of one board into another.
#pragma once

#include "model/board.h"

namespace koralu {

enum class ImportStyles {
    AS_CUSTOM, // The copies look as they did.
    CONVERT,   // They take the board's page style, and those of its cell styles that have the same names.
};

// Appends the copies under free names, and gives them. Their jumps lead to the copies of their targets or else nowhere,
// and nothing in them needs the other board to stay.
std::vector<PageList::PagePtr> import_pages(Board& board, const std::vector<PageList::PagePtr>& originals,
                                            ImportStyles styles);

} // namespace koralu
