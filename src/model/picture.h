// The picture of a cell, a page or a word in the bar: a value that names an image file and holds no pixels.
#pragma once

#include "model/media-folder.h"
#include "model/scaled-picture.h"

namespace koralu {

// In the folder of a symbol library, beside its metadata: the images, each named by its symbol's id.
inline constexpr const char* LIBRARY_IMAGES = "symbols";

// The functions that make one store its file in the current media folder. They give nothing when the source cannot
// be read or the file cannot be written, so that the caller keeps the picture that it had.
class Picture {
public:
    explicit Picture(MediaFile media) : media_(std::move(media)) {}

    // One of the program's own pictures, such as a command's, by its name in the data folder's "symbols".
    static Picture from_data_symbol(const std::string& name);
    // Made smaller if it exceeds `largest`. The id is that of the image at its full size.
    static std::optional<Picture> from_file(const Path& file, Size largest);
    static std::optional<Picture> from_pixbuf(const Pixbuf& pixbuf);
    // From a scrambled image of a symbol library; the file's name is the symbol's id.
    static std::optional<Picture> from_symbol_file(const Path& file);

    // The bytes that a library symbol or one of the program's own pictures of this id was made of. Nothing when
    // none is installed, or several that differ.
    static std::optional<std::string> installed_bytes(const std::string& id);

    const MediaFile& media() const { return media_; }
    const std::string& id() const { return media_.id; }

    // Read from the file's header; 0 x 0 when that fails.
    Size source_size() const;
    // See `scale_pictures`.
    ScaledPicture scale(Size available, bool fill = false) const;

    bool operator==(const Picture&) const = default;

private:
    MediaFile media_;
};

} // namespace koralu
