// One symbol that a search found. It stays valid when its library has gone.
#pragma once

#include "model/picture.h"
#include "symbols/symbol-index.h"

namespace koralu {

struct SymbolLibrarySearchResult : SymbolIndex::Hit {
    std::string lib_full_name;
    Path image_file; // Scrambled.

    // The image alone, for showing it; null when it cannot be read. Safe on any thread.
    Pixbuf decode() const;
    // The image taken into the board that is being edited; nothing when it cannot be read.
    std::optional<Picture> picture() const;
};

using SymbolResults = std::vector<SymbolLibrarySearchResult>;

} // namespace koralu
