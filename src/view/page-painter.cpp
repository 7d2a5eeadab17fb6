/*
 * Draws a page in layers: the ground with its picture and shadows, the grid outlines when editing,
 * and the cells on top. The cells are first laid out, then matched in caption size, then reduced
 * to those in the clip, given their pictures and drawn. That order matters, because a prediction
 * outside the clip can still decide the size of one inside it. The drawing helpers at the end work
 * in the canvas's current coordinates, and other painters use them too.
 */
#include "view/page-painter.h"

#include "bar/bar.h"
#include "model/cell-layout.h"
#include "view/shadow-mask.h"

namespace koralu {
namespace {

constexpr Color GRID_COLOR = Color::rgb(0x90A4AE);

void paint_ground(const Canvas& cr, const Page& page, const PageLayout& layout, const PageLook& look) {
    const PageStyle& style = *page.style();
    const Rect& box = layout.page;
    if (box.size() != layout.area)
        fill_box(cr, {0, 0, layout.area.width, layout.area.height}, Color::grey(0));
    // Made opaque, so that nothing painted earlier shows through a translucent background colour.
    fill_box(cr, box, style.bg_color().opaque());

    // Keeps the picture and the shadows from spilling over the page's edges into the letterbox
    // bars. The clip ends with `saved`.
    const auto saved = save_canvas(cr);
    cr->rectangle(box.x, box.y, box.width, box.height);
    cr->clip();
    if (page.bg_picture() && look.with_pictures)
        page.bg_picture()->scale(box.size(), style.bg_picture_fills).render(cr, {1.0 * box.x, 1.0 * box.y});
    if (style.shadows) {
        // The mask is as large as the whole area, not the page, and so goes at the origin. It
        // holds only coverage, and the colour comes from the style.
        style.shadow_color().set_on(cr);
        cr->mask(shadow_mask(page, layout, look), 0, 0);
    }
}

void paint_grid(const Canvas& cr, const Page& page, const PageLayout& layout) {
    if (page.style()->border == 0)
        fill_box(cr, {layout.page.x, layout.page.y, layout.page.width, 1}, Color::grey(0.8));
    for (const Page::CellPtr& cell : page.cells())
        if (cell->disabled)
            outline_box(cr, layout.box(cell->area), GRID_COLOR);
}

struct Shown {
    const Cell* cell;
    Rect box;
    double alpha;
    CellLayout layout;
    bool in_clip;
};

// The predictions of a row as `captions_share_size` has them.
void give_rows_one_size(std::vector<Shown>& cells) {
    std::vector<Shown*> predictions;
    for (Shown& shown : cells)
        if (shown.cell->content_kind() == ContentKind::TEXT_PREDICT)
            predictions.push_back(&shown);
    // With three matching predictions A, B and C, each of them gathers the same three, but only A
    // is at the front, so the group is handled once. `together` is never empty, since a prediction
    // matches itself.
    for (const Shown* first : predictions) {
        std::vector<Shown*> together;
        for (Shown* other : predictions)
            if (captions_share_size(*first->cell, *other->cell))
                together.push_back(other);
        // Each row once, from its first cell, and only where something of it is drawn.
        if (together.front() != first || std::ranges::none_of(together, &Shown::in_clip))
            continue;
        std::vector<CellLayout*> layouts;
        for (Shown* shown : together)
            layouts.push_back(&shown->layout);
        CellLayout::share_caption_size(layouts);
    }
}

void paint_cells(const Canvas& cr, const Page& page, const PageLayout& layout, const PageLook& look) {
    double left, top, right, bottom;
    cr->get_clip_extents(left, top, right, bottom);

    // The cells that share their caption's size with one in the clip are laid out too, though they are not drawn.
    std::vector<Shown> cells;
    for (const Page::CellPtr& cell : page.cells()) {
        const Rect box = layout.box(cell->area);
        const bool hidden =
            cell->disabled || (!cell->sensitive && cell->hide_completely) || cell.get() == look.left_out;
        // A box that only meets the clip at an edge is left out: one at x = 10 that is 90 wide
        // ends at 100, and is not drawn for a clip that starts at 100.
        const bool in_clip = box.x < right && box.x + box.width > left && box.y < bottom && box.y + box.height > top;
        if (!hidden && (in_clip || cell->content_kind() == ContentKind::TEXT_PREDICT))
            cells.push_back(
                {cell.get(), box, cell->sensitive ? 1 : 0.5, CellLayout(*cell, box.size(), layout.scale), in_clip});
    }
    give_rows_one_size(cells);
    // Only now, as the shared size needed the cells outside the clip. The pointers for the
    // pictures are taken after this, because erasing moves the elements.
    std::erase_if(cells, [](const Shown& shown) { return !shown.in_clip; });

    if (look.with_pictures) {
        std::vector<CellLayout*> layouts;
        for (Shown& cell : cells)
            layouts.push_back(&cell.layout);
        // Loaded in one call for all cells that will be drawn, and for no others.
        CellLayout::load_pictures(layouts);
    }
    for (const Shown& cell : cells)
        draw_at(cr, cell.box, [&] { cell.layout.draw(cr, cell.alpha); });
}

} // namespace

void paint_page(const Canvas& cr, const Page& page, const PageLayout& layout, const PageLook& look) {
    paint_ground(cr, page, layout, look);
    if (look.editing)
        paint_grid(cr, page, layout);
    paint_cells(cr, page, layout, look);
}

bool captions_share_size(const Cell& cell, const Cell& other) {
    return cell.content_kind() == ContentKind::TEXT_PREDICT && other.content_kind() == ContentKind::TEXT_PREDICT &&
           cell.area.row == other.area.row && cell.style() == other.style();
}

void draw_at(const Canvas& cr, const Rect& box, const std::function<void()>& draw) {
    // The origin is back where it was once `saved` is gone, so calls can be nested or follow one
    // another.
    const auto saved = save_canvas(cr);
    cr->translate(box.x, box.y);
    draw();
}

void outline_cell(const Canvas& cr, const Cell* cell, const Rect& box, const Color& color, double thickness) {
    draw_at(cr, box, [&] {
        if (cell)
            CellLayout(*cell, box.size(), 1).draw_shape(cr, thickness);
        else
            Bar::draw_shape(cr, box.size(), thickness);
        color.set_on(cr);
        cr->set_line_width(thickness);
        cr->stroke();
    });
}

void outline_box(const Canvas& cr, const Rect& box, const Color& color) {
    outline_cell(cr, nullptr, box, color, 1);
}

// Leaves the colour set as the canvas's source, so whoever draws next has to set its own.
void fill_box(const Canvas& cr, const Rect& box, const Color& color) {
    color.set_on(cr);
    cr->rectangle(box.x, box.y, box.width, box.height);
    cr->fill();
}

} // namespace koralu
