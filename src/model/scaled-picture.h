// Pictures decoded and scaled for the place where they are shown, so that drawing only copies pixels.
#pragma once

#include "draw/images.h"

namespace koralu {

struct ScaledPicture {
    Image image;  // Null when the file could not be decoded.
    Point offset; // Centres it in the area that it was scaled for.

    Size size() const { return image ? Size{image->get_width(), image->get_height()} : Size{}; }
    // `area` is the top left corner of that area.
    void render(const Canvas& cr, Point area, double alpha = 1) const;
};

// Fits the picture inside `available`, or with `fill` covers that and cuts off the rest. A negative side is free.
struct ScaleRequest {
    Path file;
    Size available;
    bool fill = false;

    auto operator<=>(const ScaleRequest&) const = default;
};

// One result for each request. Those not asked for lately are decoded on all cores at once; the full-size pixels are
// dropped again, and a bounded amount of scaled ones are kept. Main thread only.
std::vector<ScaledPicture> scale_pictures(const std::vector<ScaleRequest>& requests);

// The largest of the scalings that are kept, such as those on show, or null. A scaling that covered its area may have
// been cut, and serves only where there is no other. For a picture whose file has gone. Main thread only.
Image kept_scaling_of(const Path& file);

} // namespace koralu
