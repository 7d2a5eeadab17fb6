// Short names for what everything is drawn with.
#pragma once

#include "base/scope.h"

#include <cairomm/context.h>
#include <cairomm/surface.h>

namespace koralu {

using Canvas = Cairo::RefPtr<Cairo::Context>;
using Image = Cairo::RefPtr<Cairo::ImageSurface>;
using FontFace = Cairo::RefPtr<Cairo::FontFace>;

// Restores the canvas's clip, transformation and source when the returned guard goes.
[[nodiscard]] inline auto save_canvas(const Canvas& cr) {
    cr->save();
    return Finally([context = cr->cobj()] { cairo_restore(context); });
}

} // namespace koralu
