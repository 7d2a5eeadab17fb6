/*
 * Turns image files, pixbufs and library symbols into files of the current media folder, and reads
 * sizes, bytes and scalings back. Images are stored under an id made from their content, so equal
 * ones share a file, while symbols keep their file name unless it is taken. Both ways compare with
 * what the folder holds before they write, and give nothing if reading, encoding or writing fails.
 */
#include "model/picture.h"

#include "base/paths.h"
#include "base/scramble.h"

namespace koralu {
namespace {

Size size_in_file(const Path& file) {
    Size size;
    return gdk_pixbuf_get_file_info(file.c_str(), &size.width, &size.height) ? size : Size{};
}

// The same image may be there already, made for a place that allows more pixels; that one then serves both.
std::optional<Picture> store_unless_outdone(const Pixbuf& pixbuf, Size size) {
    auto png = encode_png(pixbuf);
    if (!png)
        return std::nullopt;
    const auto folder = MediaFolder::current();
    // Taken before any scaling, so that one image has the same id whatever limit it was loaded
    // with.
    const std::string id = content_id(*png);
    // An unreadable or missing file counts as 0 x 0 and is written. An image stored at 500 x 250
    // is replaced when 1000 x 500 is wanted, but not the other way round.
    if (size_in_file(folder->file(id)) < size) {
        if (size != size_of(pixbuf))
            png = encode_png(pixbuf->scale_simple(size.width, size.height, Gdk::INTERP_BILINEAR));
        if (!png || !folder->store(id, *png))
            return std::nullopt;
    }
    return Picture({id, folder->file(id), folder});
}

} // namespace

Picture Picture::from_data_symbol(const std::string& name) {
    return Picture({name, util_data_filename("symbols/" + name + ".png"), nullptr});
}

std::optional<Picture> Picture::from_file(const Path& file, Size largest) {
    const Pixbuf pixbuf = load_pixbuf(file);
    if (!pixbuf)
        return std::nullopt;
    const Size size = size_of(pixbuf);
    // One side over the limit is enough; an image within both is never enlarged.
    const bool too_large = size.width > largest.width || size.height > largest.height;
    return store_unless_outdone(pixbuf, too_large ? util_get_scale_size(largest, false, size).size() : size);
}

std::optional<Picture> Picture::from_pixbuf(const Pixbuf& pixbuf) {
    return pixbuf ? store_unless_outdone(pixbuf, size_of(pixbuf)) : std::nullopt;
}

std::optional<Picture> Picture::from_symbol_file(const Path& file) {
    const auto scrambled = read_file(file);
    if (!scrambled)
        return std::nullopt;
    const std::string bytes = scramble_symbol(*scrambled);
    const auto folder = MediaFolder::current();

    // Ids are unique within one library only; another library's picture keeps the name that it took first, even
    // when its working copy has gone.
    std::string id = file.filename();
    const auto present = read_file(folder->file(id));
    // The name is taken if its file has other bytes, or if the file is missing but the folder has
    // held it. The symbol then goes by its content.
    if (present ? present != bytes : folder->has_held(id))
        id = content_id(bytes);
    // Equal bytes under the symbol's own name need no writing.
    if (present != bytes && !folder->store(id, bytes))
        return std::nullopt;
    return Picture({id, folder->file(id), folder});
}

std::optional<std::string> Picture::installed_bytes(const std::string& id) {
    // The id becomes part of a path below, so it must not lead to another folder.
    if (!is_plain_file_name(id))
        return std::nullopt;
    std::optional<std::string> found = read_file(from_data_symbol(id).media().file);
    for (const Path& library : list_folder(util_resource_filename("symbols"))) {
        auto scrambled = read_file(library / LIBRARY_IMAGES / id);
        if (!scrambled)
            continue;
        std::string bytes = scramble_symbol(std::move(*scrambled));
        // Equal copies in several libraries are fine, but with different ones nothing tells which
        // was meant.
        if (found && found != bytes)
            return std::nullopt;
        found = std::move(bytes);
    }
    return found;
}

Size Picture::source_size() const {
    return size_in_file(media_.file);
}

ScaledPicture Picture::scale(Size available, bool fill) const {
    return scale_pictures({{media_.file, available, fill}}).front();
}

} // namespace koralu
