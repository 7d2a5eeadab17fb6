// Picture files, pixbufs and cairo images, and the ways from one to another. None of them needs a display.
#pragma once

#include "base/files.h"
#include "draw/canvas.h"
#include "draw/geometry.h"

#include <gdkmm/pixbuf.h>

namespace koralu {

using Pixbuf = Glib::RefPtr<Gdk::Pixbuf>;

// Null for what cannot be decoded, or is too large to be. Safe on any thread.
Pixbuf decode_pixbuf(std::string_view bytes);
Pixbuf load_pixbuf(const Path& file);
std::optional<std::string> encode_png(const Pixbuf& pixbuf);

inline Size size_of(const Pixbuf& pixbuf) {
    return {pixbuf->get_width(), pixbuf->get_height()};
}

// Scaled up or down, in proportion, to fit `size`. Null stays null.
Pixbuf fit_pixbuf(const Pixbuf& pixbuf, Size size);

// A picture of the data folder, such as "icons/ui/add.png", or null after a warning.
Pixbuf util_try_data_pixbuf(const Path& name);
// The same, scaled in proportion to fit `size`.
Pixbuf util_try_data_pixbuf_at_scale(const Path& name, Size size);

// Transparent, and at least 1 x 1.
Image make_image(Size size, Cairo::Format format = Cairo::FORMAT_ARGB32);
Image image_from_pixbuf(const Pixbuf& pixbuf);
// Cairo's colours are multiplied by their alpha and a pixbuf's are not; this undoes it, so edges get no dark fringe.
Pixbuf pixbuf_from_image(const Image& image);

// Whether `copy` shows `image` scaled: made to cover the copy's size and cut to it, as a picture that covers its place
// is, the image differs from it by no more than scaling it twice does. Colours are weighed by their alpha, so what
// cannot be seen does not count. False when either is null.
bool is_scaling_of(const Pixbuf& copy, const Pixbuf& image);

// Paints nothing for a null pixbuf.
void paint_pixbuf(const Canvas& cr, const Pixbuf& pixbuf, Point top_left, double alpha = 1);

} // namespace koralu
