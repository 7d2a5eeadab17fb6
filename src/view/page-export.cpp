/*
 * Paints pages onto surfaces of its own, an image for a thumbnail and a stream for a PDF. The
 * stream's callback gathers the bytes while pages are added, and save ends the stream before it
 * writes them, so it has to be the last call.
 */
#include "view/page-export.h"

#include "config/preferences.h"

namespace koralu {

Pixbuf create_thumb(const Page& page, const PageLayout& layout, bool with_pictures) {
    const Image image = make_image(layout.area, Cairo::FORMAT_RGB24);
    const Canvas cr = Cairo::Context::create(image);
    paint_page(cr, page, layout, {.with_pictures = with_pictures});
    if (layout.bar)
        draw_at(cr, *layout.bar, [&] { Bar::draw_empty(cr, *page.style(), layout.bar->size()); });
    // Drawn one pixel further in, so that the frame is not cut off at the image's edge.
    outline_box(cr, grown({0, 0, layout.area.width, layout.area.height}, -1), Color::grey(0.3));
    return pixbuf_from_image(image);
}

PdfDocument::PdfDocument(Size size) : size_(size) {
    // The callback holds this, so the document must stay at its address while the surface lives.
    const auto collect = [this](const unsigned char* data, unsigned length) {
        bytes_.append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    surface_ = Cairo::PdfSurface::create_for_stream(collect, size.width, size.height);
}

void PdfDocument::add_page(const Page& page, int ref_width, const Preferences& preferences, const Bar& bar,
                           const std::function<void(const Canvas&)>& draw_on_top) {
    const PageLayout layout(page, size_, ref_width, preferences.comm_mode);
    const Canvas cr = Cairo::Context::create(surface_);
    paint_page(cr, page, layout);
    if (layout.bar)
        draw_at(cr, *layout.bar, [&] { bar.draw_copy(cr, *page.style(), layout.bar->size(), layout.scale); });
    if (draw_on_top)
        draw_on_top(cr);
    cr->show_page();
}

bool PdfDocument::save(const Path& file) {
    // Finishing sends the rest of the PDF to bytes_, so it must come before the check and the
    // writing.
    cairo_surface_finish(surface_->cobj());
    return cairo_surface_status(surface_->cobj()) == CAIRO_STATUS_SUCCESS && util_set_file_contents(file, bytes_);
}

} // namespace koralu
