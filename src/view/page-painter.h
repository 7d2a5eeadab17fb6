// The one routine that draws a page, for the screen, for thumbnails and for PDF files.
#pragma once

#include "view/page-layout.h"

namespace koralu {

struct PageLook {
    bool editing = false; // Empty places are outlined.
    bool with_pictures = true;
    const Cell* left_out = nullptr; // With its shadow: whoever drags it draws it.

    bool operator==(const PageLook&) const = default;
};

// Paints the layout's whole area, all but the message bar itself. It keeps and changes nothing, and spends no time on
// cells outside the clip.
void paint_page(const Canvas& cr, const Page& page, const PageLayout& layout, const PageLook& look = {});

// The predicted words of one row are read as one list, so they are drawn at one size wherever their cells allow it:
// a change to one of them may change how the others are drawn.
bool captions_share_size(const Cell& cell, const Cell& other);

// Calls `draw` with the canvas's origin at the box's top left corner.
void draw_at(const Canvas& cr, const Rect& box, const std::function<void()>& draw);
// Strokes a line just outside a cell's shape, or with no cell outside the box.
void outline_cell(const Canvas& cr, const Cell* cell, const Rect& box, const Color& color, double thickness);
// The same around a box, one pixel wide.
void outline_box(const Canvas& cr, const Rect& box, const Color& color);
void fill_box(const Canvas& cr, const Rect& box, const Color& color);

} // namespace koralu
