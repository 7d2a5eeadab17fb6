// The small pictures of a search's results, decoded on a thread of their own so that typing never waits for them.
#pragma once

#include "base/background-job.h"
#include "symbols/search-result.h"

#include <map>

namespace koralu {

class SymbolPreviews {
public:
    explicit SymbolPreviews(Size size) : size_(size) {}

    // Drops the earlier load. The pictures that both searches share are kept, so they do not flicker.
    void load(const SymbolResults& results);
    // Null until it has arrived, and for an image that cannot be read.
    Pixbuf of(const SymbolLibrarySearchResult& result) const;

    sigc::signal<void()> arrived;

private:
    Size size_;
    std::map<Path, Pixbuf> previews_;
    Mailbox mailbox_;
    BackgroundJob decoding_;
};

} // namespace koralu
