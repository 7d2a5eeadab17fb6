/*
 * Reads a found symbol's scrambled image file, either for display or as a picture.
 */
#include "symbols/search-result.h"

#include "base/scramble.h"

namespace koralu {

Pixbuf SymbolLibrarySearchResult::decode() const {
    auto bytes = read_file(image_file);
    // The writer's scrambling call, applied again, restores the bytes.
    return bytes ? decode_pixbuf(scramble_symbol(std::move(*bytes))) : Pixbuf();
}

std::optional<Picture> SymbolLibrarySearchResult::picture() const {
    auto picture = Picture::from_symbol_file(image_file);
    return picture && picture->source_size() != Size{} ? picture : std::nullopt;
}

} // namespace koralu
