/*
 * Makes the mask through which a page's shadow colour is painted. The cells that cast a shadow are
 * gathered in grid order and reduced to a `Geometry`, which holds what the mask depends on. If a
 * kept mask has an equal one, it is used again; otherwise the shapes are drawn, blurred and kept.
 * Small areas go without blur and are not kept.
 */
#include "view/shadow-mask.h"

#include "bar/bar.h"
#include "draw/blur.h"
#include "model/cell-layout.h"

#include <list>

namespace koralu {
namespace {

constexpr std::size_t MASKS_KEPT = 4;
constexpr int SMALLEST_BLURRED = 201;

// All that `CellLayout::draw_shadow_shape` depends on.
struct Silhouette {
    Rect box;
    CellStyleShape shape;
    double roundness;
    int outline_thickness;
    bool hollow;
    bool outlined;

    bool operator==(const Silhouette&) const = default;
};

// Serves as the key to the kept masks. Whatever else comes to affect the drawing needs a field
// here or in `Silhouette`, or else a mask made for another look would be reused.
struct Geometry {
    Size area;
    int radius;
    std::optional<Rect> tool_bar_shadow;
    std::optional<Rect> bar;
    std::vector<Silhouette> cells;

    bool operator==(const Geometry&) const = default;
};

Geometry geometry_of(const std::vector<const Cell*>& cells, const PageLayout& layout, bool editing) {
    Geometry geometry{layout.area, layout.metrics.shadow_radius, {}, layout.bar, {}};
    if (editing)
        geometry.tool_bar_shadow = Rect{0, 0, layout.area.width, 4};
    for (const Cell* cell : cells) {
        const CellStyle& style = *cell->style();
        geometry.cells.push_back({layout.box(cell->area), style.shape, style.roundness,
                                  style_range::OUTLINE_THICKNESS.hold(style.outline_thickness()),
                                  style.bg_color().is_transparent(), !style.outline_color().is_transparent()});
    }
    return geometry;
}

// `cells` and `geometry.cells` run in parallel: entry i of both is the same cell.
Image draw_silhouettes(const std::vector<const Cell*>& cells, const Geometry& geometry) {
    const Image mask = make_image(geometry.area, Cairo::FORMAT_A8);
    const Canvas cr = Cairo::Context::create(mask);
    const int drop = geometry.radius / 2; // whole pixels, as the boxes are
    // Shifts all shapes down by half the radius, so a radius of 9 drops them by 4 pixels.
    cr->translate(0, drop);
    if (geometry.tool_bar_shadow)
        fill_box(cr, *geometry.tool_bar_shadow, Color::grey(0));
    if (geometry.bar) {
        draw_at(cr, *geometry.bar, [&] {
            Bar::draw_shape(cr, geometry.bar->size(), geometry.radius);
            cr->fill();
        });
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Rect& box = geometry.cells[i].box;
        draw_at(cr, box, [&] { CellLayout(*cells[i], box.size(), 1).draw_shadow_shape(cr, geometry.radius); });
    }
    return mask;
}

} // namespace

Image shadow_mask(const Page& page, const PageLayout& layout, const PageLook& look) {
    std::vector<const Cell*> cells;
    for (const Page::CellPtr& cell : page.cells())
        if (!cell->disabled && cell->sensitive && cell->style() && cell.get() != look.left_out)
            cells.push_back(cell.get());
    // Pages that look alike may list their cells in different orders.
    std::ranges::sort(cells, {}, [](const Cell* cell) { return std::pair(cell->area.row, cell->area.col); });

    Geometry geometry = geometry_of(cells, layout, look.editing);
    // An area of 300 by 200 returns here, one of 300 by 201 goes on. Returning before the lookup
    // keeps small masks from pushing out those of the full-size page.
    if (std::min(layout.area.width, layout.area.height) < SMALLEST_BLURRED)
        return draw_silhouettes(cells, geometry);

    static std::list<std::pair<Geometry, Image>> kept; // The latest first.
    const auto found = std::ranges::find(kept, geometry, &std::pair<Geometry, Image>::first);
    if (found != kept.end()) {
        // Moves the entry to the front without copying it, so that the one dropped below is always
        // the one unused for longest.
        kept.splice(kept.begin(), kept, found);
    } else {
        const Image mask = draw_silhouettes(cells, geometry);
        ngraphics_blur_mask(mask, geometry.radius);
        kept.emplace_front(std::move(geometry), mask);
        if (kept.size() > MASKS_KEPT)
            kept.pop_back();
    }
    // In both cases the wanted mask is now in front. The caller shares it with the list, and must
    // not draw on it.
    return kept.front().second;
}

} // namespace koralu
