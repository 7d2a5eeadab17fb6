// Pages drawn off the screen, as thumbnails and as PDF files. None of this needs a widget or disturbs the shown page.
#pragma once

#include "bar/bar.h"
#include "view/page-painter.h"

namespace koralu {

// Opaque, with a grey frame and an empty message bar.
Pixbuf create_thumb(const Page& page, const PageLayout& layout, bool with_pictures = true);

// Collects pages in memory, so that the file is written whole or not at all. Captions are drawn as they stand: refresh
// a page's live contents first.
class PdfDocument {
public:
    // In points.
    explicit PdfDocument(Size size);
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // As in play mode, with the bar's message and no highlight.
    void add_page(const Page& page, int ref_width, const Preferences& preferences, const Bar& bar,
                  const std::function<void(const Canvas&)>& draw_on_top = {});
    // Ends the document.
    [[nodiscard]] bool save(const Path& file);

private:
    Size size_;
    std::string bytes_;
    Cairo::RefPtr<Cairo::PdfSurface> surface_;
};

} // namespace koralu
