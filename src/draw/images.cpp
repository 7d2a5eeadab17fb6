#include "draw/images.h"

#include "base/paths.h"

#include <gdk/gdk.h>
#include <gdkmm/wrap_init.h>
#include <giomm/init.h>

#include <array>
#include <mutex>

namespace koralu {
namespace {

// More than any camera takes. A small file can claim a size that would exhaust the memory.
constexpr std::int64_t MOST_PIXELS = 120'000'000;

// gtkmm registers its wrappers when the first window is made; pictures are also needed without one.
Pixbuf wrap(GdkPixbuf* pixbuf) {
    static std::once_flag once;
    std::call_once(once, [] {
        Gio::init();
        Gdk::wrap_init();
    });
    return Glib::wrap(pixbuf);
}

void refuse_absurd_size(GdkPixbufLoader* loader, int width, int height, gpointer) {
    if (std::int64_t{width} * height > MOST_PIXELS)
        gdk_pixbuf_loader_set_size(loader, 0, 0);
}

} // namespace

Pixbuf decode_pixbuf(std::string_view bytes) {
    const Handle<GdkPixbufLoader, g_object_unref> loader(gdk_pixbuf_loader_new());
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(refuse_absurd_size), nullptr);
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    const bool written = !bytes.empty() && gdk_pixbuf_loader_write(loader.get(), data, bytes.size(), nullptr);
    const bool closed = gdk_pixbuf_loader_close(loader.get(), nullptr);
    GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader.get()) : nullptr;
    // A photograph says in a tag which way up it was taken.
    return pixbuf ? wrap(gdk_pixbuf_apply_embedded_orientation(pixbuf)) : Pixbuf();
}

Pixbuf load_pixbuf(const Path& file) {
    const auto bytes = read_file(file);
    return bytes ? decode_pixbuf(*bytes) : Pixbuf();
}

std::optional<std::string> encode_png(const Pixbuf& pixbuf) {
    char* data = nullptr;
    gsize size = 0;
    if (!gdk_pixbuf_save_to_buffer(pixbuf->gobj(), &data, &size, "png", nullptr, nullptr))
        return std::nullopt;
    const Handle<char, g_free> owner(data);
    return std::string(data, size);
}

Pixbuf util_try_data_pixbuf(const Path& name) {
    const Path file = util_data_filename(name);
    Pixbuf pixbuf = load_pixbuf(file);
    if (!pixbuf)
        g_warning("util:461: Could not load %s", file.c_str());
    return pixbuf;
}

Pixbuf util_try_data_pixbuf_at_scale(const Path& name, Size size) {
    return fit_pixbuf(util_try_data_pixbuf(name), size);
}

Pixbuf fit_pixbuf(const Pixbuf& pixbuf, Size size) {
    if (!pixbuf)
        return {};
    const Rect fitted = util_get_scale_size(size, false, size_of(pixbuf));
    return pixbuf->scale_simple(fitted.width, fitted.height, Gdk::INTERP_BILINEAR);
}

bool is_scaling_of(const Pixbuf& copy, const Pixbuf& image) {
    // As a root mean square over the channels, from 0 to 255. Scaling a copy down to a smaller copy's size gives at
    // most 3.1 against the smaller made from the image itself, for drawings and for photographs and paintings alike;
    // two different photographs or paintings of one shape give at least 14.9, and two different drawings more than 15
    // for all but one pair in a thousand, the closest of which differ in a small part and give 4.6. A copy taken for
    // another picture costs that picture its place, while a copy taken for another image only costs the room of a
    // second one, so the bound lies near the copies.
    constexpr double MOST_DIFFERENCE = 4;
    if (!copy || !image)
        return false;
    const Size size = size_of(copy);
    const Rect placed = util_get_scale_size(size, true, size_of(image));
    const Pixbuf scaled = Gdk::Pixbuf::create(Gdk::COLORSPACE_RGB, image->get_has_alpha(), 8, size.width, size.height);
    image->scale(scaled, 0, 0, size.width, size.height, std::min(placed.x, 0), std::min(placed.y, 0),
                 1.0 * placed.width / image->get_width(), 1.0 * placed.height / image->get_height(),
                 Gdk::INTERP_BILINEAR);

    // The channels of a pixel, its colours weighed by its alpha.
    struct Pixels {
        const guint8* first;
        int rowstride, n_channels;
        bool alpha;
        explicit Pixels(const Pixbuf& pixbuf)
            : first(pixbuf->get_pixels()), rowstride(pixbuf->get_rowstride()), n_channels(pixbuf->get_n_channels()),
              alpha(pixbuf->get_has_alpha()) {}
        std::array<int, 4> at(int x, int y) const {
            const guint8* pixel = first + std::ptrdiff_t{y} * rowstride + x * n_channels;
            const int a = alpha ? pixel[3] : 255;
            return {pixel[0] * a / 255, pixel[1] * a / 255, pixel[2] * a / 255, a};
        }
    };
    const Pixels of_copy(copy), of_image(scaled);
    double squares = 0;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const auto one = of_copy.at(x, y), other = of_image.at(x, y);
            for (std::size_t channel = 0; channel < one.size(); ++channel)
                squares += (one[channel] - other[channel]) * (one[channel] - other[channel]);
        }
    return squares <= MOST_DIFFERENCE * MOST_DIFFERENCE * 4 * size.width * size.height;
}

Image make_image(Size size, Cairo::Format format) {
    constexpr int LONGEST_SIDE = 32767; // Cairo's limit.
    return Cairo::ImageSurface::create(format, std::clamp(size.width, 1, LONGEST_SIDE),
                                       std::clamp(size.height, 1, LONGEST_SIDE));
}

Image image_from_pixbuf(const Pixbuf& pixbuf) {
    const Image image = make_image(size_of(pixbuf));
    paint_pixbuf(Cairo::Context::create(image), pixbuf, {});
    return image;
}

Pixbuf pixbuf_from_image(const Image& image) {
    return wrap(gdk_pixbuf_get_from_surface(image->cobj(), 0, 0, image->get_width(), image->get_height()));
}

void paint_pixbuf(const Canvas& cr, const Pixbuf& pixbuf, Point top_left, double alpha) {
    if (!pixbuf)
        return;
    const auto saved = save_canvas(cr);
    gdk_cairo_set_source_pixbuf(cr->cobj(), pixbuf->gobj(), top_left.x, top_left.y);
    cr->paint_with_alpha(alpha);
}

} // namespace koralu
