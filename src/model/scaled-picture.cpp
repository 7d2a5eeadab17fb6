/*
 * Scales image files to the sizes asked for and keeps the results in one cache for the whole
 * program. A batch takes from the cache what it can, merges equal requests among the rest, decodes
 * these in parallel and then adds them. The cache has no lock: it is used before and after the
 * parallel part, not within it, and calls from several threads must not overlap.
 */
#include "model/scaled-picture.h"

#include "base/parallel.h"

#include <sys/stat.h>

#include <limits>
#include <list>
#include <map>

namespace koralu {
namespace {

constexpr std::size_t CACHE_BYTES = 48 << 20; // Leaves room for what the views keep beside it.
constexpr int LONGEST_SIDE = 8192;

// A file can be replaced by a larger scaling of the same image, so its length is part of the key.
using Key = std::pair<ScaleRequest, off_t>;

// A file that cannot be examined gets length -1. If it comes back, its key differs and it is read
// anew.
Key key_for(const ScaleRequest& request) {
    struct stat status;
    return {request, stat(request.file.c_str(), &status) == 0 ? status.st_size : -1};
}

// From the file, or else from what was kept of it.
ScaledPicture decode_and_scale(const ScaleRequest& request, const Pixbuf& kept) {
    const Pixbuf source = kept ? kept : load_pixbuf(request.file);
    if (!source)
        return {};
    const Rect placed = util_get_scale_size(request.available, request.fill, size_of(source));
    // If the image is placed at x = -50 with a width of 200 in an area 100 wide, 50 pixels are cut
    // on the left, the result is 100 wide and its offset is 0. At x = 10 nothing is cut and the
    // offset is 10.
    const int cut_left = std::max(-placed.x, 0), cut_top = std::max(-placed.y, 0);
    const auto visible = [](int side, int available) {
        // A negative `available` sets no limit of its own. The lower bound of 1 is there because a
        // pixbuf cannot be empty.
        return std::clamp(available < 0 ? side : std::min(side, available), 1, LONGEST_SIDE);
    };
    const Size size{visible(placed.width, request.available.width), visible(placed.height, request.available.height)};

    const Pixbuf scaled = Gdk::Pixbuf::create(Gdk::COLORSPACE_RGB, source->get_has_alpha(), 8, size.width, size.height);
    source->scale(scaled, 0, 0, size.width, size.height, -cut_left, -cut_top, 1.0 * placed.width / source->get_width(),
                  1.0 * placed.height / source->get_height(), Gdk::INTERP_BILINEAR);
    return {image_from_pixbuf(scaled), {1.0 * placed.x + cut_left, 1.0 * placed.y + cut_top}};
}

// Forgets what has gone unused the longest.
class Cache {
public:
    const ScaledPicture* find(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end())
            return nullptr;
        // Moving the entry to the end keeps its iterator valid, so `index_` needs no update.
        by_use_.splice(by_use_.end(), by_use_, found->second);
        return &found->second->second;
    }

    // The keys of one file lie together, from the one that asks for the least.
    Image largest_of(const Path& file) const {
        constexpr int LEAST = std::numeric_limits<int>::min();
        const Key first{{file, {LEAST, LEAST}, false}, std::numeric_limits<off_t>::min()};
        Image largest;
        std::pair<bool, int> best{}; // Whole, and pixels.
        for (auto at = index_.lower_bound(first); at != index_.end() && at->first.first.file == file; ++at) {
            const Image& image = at->second->second.image;
            // An image that fills its area may have lost its edges, so a whole one of 100 x 100
            // beats a filling one of 500 x 500. Sides of at most 8192 keep the product within an
            // int.
            const std::pair rank{!at->first.first.fill, image ? image->get_width() * image->get_height() : 0};
            if (image && (!largest || rank > best)) {
                largest = image;
                best = rank;
            }
        }
        return largest;
    }

    // The key must not be present yet, or its old entry would stay in the list without an index.
    void add(const Key& key, const ScaledPicture& picture) {
        index_[key] = by_use_.insert(by_use_.end(), {key, picture});
        // The newest entry goes too if it exceeds the limit by itself, so callers must not count
        // on finding what they added.
        for (bytes_ += bytes_of(picture); bytes_ > CACHE_BYTES; by_use_.pop_front()) {
            bytes_ -= bytes_of(by_use_.front().second);
            index_.erase(by_use_.front().first);
        }
    }

private:
    using Entries = std::list<std::pair<Key, ScaledPicture>>;

    static std::size_t bytes_of(const ScaledPicture& picture) {
        constexpr std::size_t BOOKKEEPING = 2048;
        // The fixed part makes empty results cost something as well, which bounds the number of
        // entries at 24576.
        return BOOKKEEPING + std::size_t{4} * picture.size().width * picture.size().height;
    }

    Entries by_use_;
    std::map<Key, Entries::iterator> index_;
    std::size_t bytes_ = 0;
};

Cache& the_cache() {
    static Cache cache;
    return cache;
}

} // namespace

void ScaledPicture::render(const Canvas& cr, Point area, double alpha) const {
    if (!image)
        return;
    const auto saved = save_canvas(cr);
    cr->set_source(image, area.x + offset.x, area.y + offset.y);
    cr->paint_with_alpha(alpha);
}

std::vector<ScaledPicture> scale_pictures(const std::vector<ScaleRequest>& requests) {
    Cache& cache = the_cache();

    std::vector<ScaledPicture> results(requests.size());
    std::map<Key, std::vector<std::size_t>> askers;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const Key key = key_for(requests[i]);
        if (const ScaledPicture* kept = cache.find(key))
            results[i] = *kept;
        else
            askers[key].push_back(i);
    }

    const std::vector missing(askers.begin(), askers.end());
    // A file that has gone, as the system's cleaner of old temporary files takes them, is shown as it was, and is
    // saved so too.
    std::vector<Pixbuf> kept(missing.size());
    // Fetched here since the workers must not touch the cache. The largest whole scaling loses the
    // least when it is scaled again.
    for (std::size_t i = 0; i < missing.size(); ++i)
        if (const auto& [request, length] = missing[i].first; length < 0)
            if (const Image image = cache.largest_of(request.file))
                kept[i] = pixbuf_from_image(image);
    std::vector<ScaledPicture> decoded(missing.size());
    parallel_for(missing.size(),
                 [&](std::size_t i) { decoded[i] = decode_and_scale(missing[i].first.first, kept[i]); });
    for (std::size_t i = 0; i < missing.size(); ++i) {
        cache.add(missing[i].first, decoded[i]);
        // Taken from `decoded` and not from the cache, which may have dropped the entry already.
        for (const std::size_t asker : missing[i].second)
            results[asker] = decoded[i];
    }
    return results;
}

Image kept_scaling_of(const Path& file) {
    return the_cache().largest_of(file);
}

} // namespace koralu
