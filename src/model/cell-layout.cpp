/*
 * Measures a cell's caption and picture for one box size and scale, then paints them on a Cairo
 * canvas as often as asked. The constructor does the measuring: it settles the font, the caption's
 * lines and the room for the picture, but leaves the picture itself as a request. Caption sizes
 * may then be evened out across a group of layouts, and the requests are turned into scaled
 * pictures in one batch. Drawing is const and works from what those steps left behind.
 */
#include "model/cell-layout.h"

#include "base/text.h"
#include "draw/fonts.h"
#include "draw/images.h"
#include "draw/shapes.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace koralu {
namespace {

constexpr int SMALLEST_PICTURE = 16;

// An empty result means no caption from here on: no line height is reserved for it, no size is
// fitted and no text is drawn.
std::string caption_of(const Cell& cell, const CellStyle& style) {
    if (style.text_pos() == UtilAnchor::HIDE)
        return {};
    switch (style.text_case()) {
    case CellStyleTextCase::LOWER: return string_lower(cell.text());
    case CellStyleTextCase::UPPER: return string_upper(cell.text());
    default: return cell.text;
    }
}

bool covers_whole_cell(CellStyleAdjust adjust) {
    return adjust == CellStyleAdjust::FIT || adjust == CellStyleAdjust::FILL;
}

// A predicted word is written as it is shown, and a note or an answer is chosen by what it says: cut at the cell's
// edges, any of them would mislead.
bool must_show_whole(ContentKind kind) {
    return kind == ContentKind::TEXT_PREDICT || kind == ContentKind::NOTES || kind == ContentKind::ANSWERS;
}

// The width that a line needs to show all of its ink wherever it is anchored, since the anchors place the pen, not
// the ink.
double width_of_ink(const Canvas& cr, const std::string& line) {
    // Centring in `place_caption` goes by the ink's width and not its bearing, so the ink can sit
    // that far off centre and needs the bearing spare on both sides. Ink 50 wide with a bearing of
    // 3 needs 56: the pen goes to 3 and the ink runs from 6 to 56.
    const Cairo::TextExtents ink = text_extents(cr, line);
    return std::max(ink.width + 2 * std::abs(ink.x_bearing), ink.x_advance);
}

// Lines drawn one below the other, at the font's own line spacing.
bool lines_fit(const Canvas& cr, std::span<const std::string> lines, double width, double height) {
    const Cairo::FontExtents font = font_extents(cr);
    // `lines` must not be empty, as the subtraction is unsigned. With ascent 16, descent 4 and
    // spacing 22, one line takes 20 and two take 42.
    return font.ascent + font.descent + font.height * (lines.size() - 1) <= height &&
           std::ranges::all_of(lines, [&](const std::string& line) { return width_of_ink(cr, line) < width; });
}

// `font`'s size when `fits` holds at it, else the largest smaller size at which it does, to a thousandth. Hinting
// makes widths grow a little unevenly with the size, so each size is measured rather than worked out.
double largest_fitting_size(Font font, const std::function<bool(const Canvas&)>& fits) {
    const Canvas cr = Cairo::Context::create(make_image({1, 1}));
    const auto fits_at = [&](double size) {
        font.size = size;
        font.set_on(cr);
        return fits(cr);
    };
    const double largest = font.size;
    if (fits_at(largest))
        return largest;
    // `fitting` is 0 or a size that held, `too_large` one that failed, and each step halves the
    // gap. From 40, ten steps bring them to 40 / 1024 apart, about 0.04. If none of the sizes
    // tried fits, the result is 0.
    double fitting = 0, too_large = largest;
    for (int step = 0; step < 10; ++step) {
        const double size = (fitting + too_large) / 2;
        (fits_at(size) ? fitting : too_large) = size;
    }
    return fitting;
}

// The box around a line's ink, in the cell's coordinates.
struct InkBox {
    double x, y, width, height;
};

// Whether the canvas's path holds the whole box: every shape of a cell is convex but the folder, whose tab leaves a
// notch, so points along the edges are tried, a few pixels apart.
bool is_inside(const Canvas& cr, const InkBox& ink) {
    constexpr double STEP = 2;
    const auto holds_edge = [&](Point from, Point to) {
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        // At least one step, so that an edge of no length is tested at its point without dividing
        // by zero. An edge 5 long gets 3 steps, thus 4 points, both ends included.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / STEP)));
        for (int step = 0; step <= steps; ++step) {
            const double along = 1.0 * step / steps;
            if (!cr->in_fill(from.x + along * (to.x - from.x), from.y + along * (to.y - from.y)))
                return false;
        }
        return true;
    };
    const Point top_left{ink.x, ink.y}, top_right{ink.x + ink.width, ink.y}, bottom_left{ink.x, ink.y + ink.height},
        bottom_right{ink.x + ink.width, ink.y + ink.height};
    return holds_edge(top_left, top_right) && holds_edge(bottom_left, bottom_right) &&
           holds_edge(top_left, bottom_left) && holds_edge(top_right, bottom_right);
}

} // namespace

// Members are initialised in the order in which the class declares them, and several lean on
// earlier ones: the font on `style_`, `style_font_size_` on `font_`, `inner_height_` on `size_`.
// Reordering the declarations could read a member before it is set. A cell without a style gets a
// default one, so `style_` can be used without a check.
CellLayout::CellLayout(const Cell& cell, Size size, double scale, int text_height)
    : style_(cell.style() ? cell.style() : std::make_shared<CellStyle>()),
      shape_(cell.disabled ? CellStyleShape::RECT : style_->shape()), size_{std::max(size.width, 0),
                                                                            std::max(size.height, 0)},
      scale_(scale), font_{fonts_get_face(style_->text_font_family, style_->text_font_style),
                           style_range::FONT_SIZE.hold(style_->text_font_size()) * scale},
      caption_(caption_of(cell, *style_)), style_font_size_(font_.size), faint_(cell.text_alpha),
      inner_height_(size_.height), text_height_(std::max(text_height, 0)) {
    // Before anything is measured, since another face may have other widths and heights.
    font_.face = fonts_face_for_text(font_.face, caption_);
    // A wrapped caption leaves `lines_` empty. `place_caption` must not be called then, as it
    // takes the first and the last line.
    if (style_->text_pos() != UtilAnchor::TOP_LEFT_MULTI_LINE)
        lines_ = {caption_};
    if (shape_ == CellStyleShape::FOLDER) {
        inner_top_ = size_.height / 10;
        inner_height_ -= inner_top_;
    } else if (shape_ == CellStyleShape::CIRCLE) {
        // A centred band of four fifths of the circle's diameter: a cell of 200 by 100 gets a
        // height of 80, starting at 10.
        inner_height_ = static_cast<int>(std::min(size_.width, size_.height) * 0.8);
        inner_top_ = (size_.height - inner_height_) / 2;
    }

    const bool takes_a_line = util_anchor_is_top(style_->text_pos) || util_anchor_is_bottom(style_->text_pos);
    // A height of 0 means that the caller imposed none. It stays 0 for an empty caption or one at
    // neither top nor bottom, and the picture then gives up no room.
    if (text_height_ == 0 && takes_a_line && !caption_.empty()) {
        const Cairo::FontExtents line = font_.extents();
        text_height_ = static_cast<int>(line.ascent + line.descent);
    }
    // After the caption's line is measured, so that a picture keeps its place whatever the words. Only without a
    // picture beside it may a caption that keeps to one line take a second.
    if (must_show_whole(cell.content_kind()) && !caption_.empty()) {
        const bool wrapped = style_->text_pos() == UtilAnchor::TOP_LEFT_MULTI_LINE;
        // The same insets as in `draw_wrapped_caption` and `place_caption`. They must change
        // together, or a caption that was found to fit would be drawn elsewhere and cut.
        const double inset = wrapped ? outline() + style_->text_border * scale_ : outline() + text_margin();
        const bool beside_picture = cell.picture() && style_->picture_adjust() != CellStyleAdjust::HIDE &&
                                    !util_anchor_is_middle(style_->text_pos);
        caption_room_ = {size_.width - 2 * inset, inner_height_ - 2 * inset, !beside_picture};
        fit_caption(font_.size);
    }
    if (cell.picture() && style_->picture_adjust() != CellStyleAdjust::HIDE)
        lay_out_picture(*cell.picture());
}

// Needs `caption_room_` to be set. It starts afresh from `largest`, so a second call with a
// smaller size can put a caption that had taken two lines back on one.
void CellLayout::fit_caption(double largest) {
    const CaptionRoom& room = *caption_room_;
    // With less than a pixel of room the font keeps its size, rather than being searched down
    // towards 0.
    if (room.width < 1 || room.height < 1)
        return;
    Font font = font_;
    font.size = largest;
    if (style_->text_pos() == UtilAnchor::TOP_LEFT_MULTI_LINE) {
        font_.size = largest_fitting_size(font, [&](const Canvas& cr) {
            const TextBlock block = multi_line_text_extent(cr, caption_, {room.width});
            return block.width < room.width && block.height <= room.height;
        });
        return;
    }
    const auto size_for = [&](std::span<const std::string> lines) {
        return largest_fitting_size(font,
                                    [&](const Canvas& cr) { return lines_fit(cr, lines, room.width, room.height); });
    };
    lines_ = {caption_};
    font_.size = size_for(lines_);
    if (font_.size == largest || !room.may_take_two_lines)
        return;
    const Canvas cr = Cairo::Context::create(make_image({1, 1}));
    // The break is chosen from widths at `largest`; the two lines are then fitted as a pair.
    font.set_on(cr);
    std::vector<std::string> two =
        in_two_lines(caption_, [&](const std::string& text) { return text_extents(cr, text).x_advance; });
    // Two lines must gain something: if one line needs size 24 and two need 35, the caption takes
    // two at 35, while a tie stays on one. Without a place to break, the size counts as 0 and
    // cannot win.
    if (const double size = two.empty() ? 0 : size_for(two); size > font_.size) {
        font_.size = size;
        lines_ = std::move(two);
    }
}

void CellLayout::share_caption_size(std::span<CellLayout* const> layouts) {
    double smallest = INFINITY;
    for (const CellLayout* layout : layouts)
        if (layout->caption_room_)
            smallest = std::min(smallest, layout->font_.size);
    for (CellLayout* layout : layouts)
        if (layout->caption_room_) {
            // With a style size of 40 and fitted sizes of 40, 30 and 12, the shared size is 20:
            // the first two come down to it and the third stays at 12. No caption is enlarged
            // here.
            const double shared = std::max(smallest, layout->style_font_size_ / 2);
            if (layout->font_.size > shared)
                layout->fit_caption(shared);
        }
}

void CellLayout::lay_out_picture(const Picture& picture) {
    const CellStyleAdjust adjust = style_->picture_adjust;
    Size room = size_;
    if (!covers_whole_cell(adjust)) {
        picture_inset_ = static_cast<int>(outline() + style_->picture_margin * scale_);
        const int gap = static_cast<int>(text_margin() / (adjust == CellStyleAdjust::MARGIN_NARROW ? 3 : 2.5));
        const int caption = text_height_ != 0 ? text_height_ + gap : 0;
        // A small cell still asks for a box of some size, even one that overruns it: a width of 30
        // with an inset of 10 leaves 10, which is raised to 16. The clip in `draw` cuts off what
        // sticks out.
        room = {std::max(size_.width - 2 * picture_inset_, SMALLEST_PICTURE),
                std::max(inner_height_ - 2 * picture_inset_ - caption, SMALLEST_PICTURE)};
    }
    wanted_picture_ = {picture.media().file, room, adjust == CellStyleAdjust::FILL};
}

CellLayout CellLayout::allocate(const Cell& cell, Size size, double scale, int text_height) {
    CellLayout layout(cell, size, scale, text_height);
    load_pictures(std::array{&layout});
    return layout;
}

// Results are handed out by position, one for each request, so both loops must walk the layouts
// alike. A layout may be listed only once: twice would add two requests but take one result, and
// later layouts would get the wrong pictures.
void CellLayout::load_pictures(std::span<CellLayout* const> layouts) {
    std::vector<ScaleRequest> requests;
    for (const CellLayout* layout : layouts)
        if (layout->wanted_picture_)
            requests.push_back(*layout->wanted_picture_);
    const std::vector<ScaledPicture> pictures = scale_pictures(requests);
    // The exchange clears the request, so a later call does not load the picture again.
    for (auto next = pictures.begin(); CellLayout * layout : layouts)
        if (std::exchange(layout->wanted_picture_, std::nullopt))
            layout->picture_ = *next++;
}

// A negative `line_width` shrinks the shape. For a cell 100 wide and -4, the edge is at 2 and the
// width 96, so a stroke 4 thick along it covers 0 to 4 and stays within the cell.
void CellLayout::draw_shape(const Canvas& cr, double line_width) const {
    const double edge = -line_width / 2, width = size_.width + line_width, height = size_.height + line_width;
    cr->begin_new_path();
    switch (shape_) {
    case CellStyleShape::RECT: cr->rectangle(edge, edge, width, height); break;
    case CellStyleShape::ROUND_RECT:
        // The radius changes by half of `line_width`, as the edges do, so the corners stay
        // concentric: 100 by 60 with roundness 0.5 and -4 gives (30 - 4) / 2 = 13.
        util_draw_round_rect(cr, edge, edge, width, height,
                             (std::min(size_.width, size_.height) * style_->roundness + line_width) / 2);
        break;
    case CellStyleShape::FOLDER: {
        const double tab = size_.height * 0.1;
        trace_folder(cr, edge, edge, width, height, tab, width / 2, std::max(1.0, 0.75 * tab - edge));
        break;
    }
    case CellStyleShape::CIRCLE:
        cr->arc(size_.width / 2.0, size_.height / 2.0, std::max(std::min(width, height) / 2, 0.0), 0,
                2 * std::numbers::pi);
        break;
    }
}

void CellLayout::draw(const Canvas& cr, double alpha, bool text_at_bottom) const {
    // Only the picture and the caption's words fade in a faint cell; the background, the caption's
    // box and the outline keep `alpha`.
    const double content_alpha = faint_ ? alpha / 2 : alpha;
    {
        const auto saved = save_canvas(cr);
        // Clips along the middle of the outline, so that the contents reach under it and leave no
        // gap at its inner edge.
        draw_shape(cr, -outline());
        cr->clip();
        draw_background(cr, alpha);
        draw_picture(cr, content_alpha, text_at_bottom);
        if (!caption_.empty()) {
            font_.set_on(cr);
            const Color box = style_->text_bg_color().with_alpha_factor(alpha);
            const Color ink = style_->text_color().with_alpha_factor(content_alpha);
            if (style_->text_pos() == UtilAnchor::TOP_LEFT_MULTI_LINE)
                draw_wrapped_caption(cr, box, ink);
            else
                draw_caption(cr, box, ink, text_at_bottom);
        }
    }
    // The clip has ended with the block above; under it, the outer half of this stroke would be
    // lost.
    const auto saved = save_canvas(cr);
    style_->outline_color().with_alpha_factor(alpha).set_on(cr);
    cr->set_line_width(outline());
    draw_shape(cr, -outline());
    cr->stroke();
}

void CellLayout::draw_background(const Canvas& cr, double alpha) const {
    if (style_->bg_gradient) {
        util_draw_gradient_rectangle(cr, 0, 0, size_.width, size_.height, style_->bg_color,
                                     CellStyle::BG_GRADIENT_START_FACTOR, CellStyle::BG_GRADIENT_END_FACTOR, alpha);
    } else {
        style_->bg_color().with_alpha_factor(alpha).set_on(cr);
        // Paints all of the clip, so the caller must have clipped to the cell's shape first.
        cr->paint();
    }
}

void CellLayout::draw_picture(const Canvas& cr, double alpha, bool text_at_bottom) const {
    int top = 0;
    if (!covers_whole_cell(style_->picture_adjust)) {
        // `text_at_bottom` takes the caption away from the top, so the picture can start there.
        const bool below_caption = text_height_ != 0 && util_anchor_is_top(style_->text_pos) && !text_at_bottom;
        top = inner_top_ + (below_caption ? static_cast<int>(text_height_ + text_margin()) : 0);
    }
    picture_.render(cr, {1.0 * picture_inset_, 1.0 * top + picture_inset_}, alpha);
}

void CellLayout::draw_wrapped_caption(const Canvas& cr, const Color& box, const Color& ink) const {
    const double inset = outline() + style_->text_border * scale_;
    const TextWrap wrap{.max_width = size_.width - 2 * inset};
    const Point top_left{inset, inner_top_ + inset};
    if (!box.is_transparent()) {
        box.set_on(cr);
        trace_multi_line_background(cr, caption_, top_left, wrap, text_padding());
        cr->fill();
    }
    ink.set_on(cr);
    ui_label_draw_multi_line_text(cr, caption_, top_left, wrap);
}

// `cr` must already have the caption's font set, since every line is measured with it.
std::vector<CellLayout::PlacedLine> CellLayout::place_caption(const Canvas& cr, bool text_at_bottom) const {
    const UtilAnchor anchor = style_->text_pos;
    const double inset = text_margin() + outline();
    std::vector<PlacedLine> placed;
    for (const std::string& line : lines_)
        placed.push_back({line, {}, text_extents(cr, line)});
    // From the first baseline to the last.
    const double spacing = font_extents(cr).height, below = spacing * (lines_.size() - 1);
    const Cairo::TextExtents &first = placed.front().extents, &last = placed.back().extents;

    // The first baseline. At the bottom the last baseline is fixed and the first lies `below`
    // above it: height 100, inset 8 and spacing 24 put two lines at 68 and 92. In the middle the
    // ink is centred, not the baselines: one line with height 18 and y bearing -14 gets 41 + 14 =
    // 55, so its ink runs from 41 to 59.
    const double top =
        inner_top_ +
        (util_anchor_is_bottom(anchor) || text_at_bottom ? inner_height_ - inset - below
         : util_anchor_is_top(anchor)
             ? inner_top_ + first.height + inset
             : (inner_height_ - (below + last.y_bearing + last.height - first.y_bearing)) / 2 - first.y_bearing);
    for (std::size_t line = 0; line < placed.size(); ++line) {
        const Cairo::TextExtents& text = placed[line].extents;
        const double x = util_anchor_is_left(anchor)     ? inset
                         : util_anchor_is_center(anchor) ? (size_.width - text.width) / 2
                                                         : size_.width - text.width - inset;
        placed[line].origin = {x, top + spacing * line};
    }
    return placed;
}

void CellLayout::draw_caption(const Canvas& cr, const Color& box, const Color& ink, bool text_at_bottom) const {
    const std::vector<PlacedLine> lines = place_caption(cr, text_at_bottom);
    if (!box.is_transparent()) {
        const double padding = text_padding();
        box.set_on(cr);
        // The boxes are filled together, so a half-transparent colour is not doubled where two
        // overlap, and before any words, so no box hides a neighbouring line.
        for (const auto& [text, origin, extents] : lines)
            util_draw_round_rect(cr, origin.x - 2 * padding, origin.y - extents.height - padding,
                                 extents.width + 4 * padding, extents.height + 2 * padding, 1.5 * padding);
        cr->fill();
    }
    ink.set_on(cr);
    for (const auto& [text, origin, extents] : lines)
        show_text_at(cr, origin, text);
}

bool CellLayout::shows_caption_whole(bool text_at_bottom) const {
    if (caption_.empty())
        return true;
    // One pixel is enough, since Cairo's `in_fill` tests the path whatever the surface's size.
    const Canvas cr = Cairo::Context::create(make_image({1, 1}));
    font_.set_on(cr);
    std::vector<InkBox> inks;
    if (style_->text_pos() == UtilAnchor::TOP_LEFT_MULTI_LINE) {
        const double inset = outline() + style_->text_border * scale_;
        const TextBlock block = multi_line_text_extent(cr, caption_, {size_.width - 2 * inset});
        inks.push_back({inset, inner_top_ + inset, block.width, block.height});
    } else {
        for (const auto& [text, origin, extents] : place_caption(cr, text_at_bottom))
            inks.push_back({origin.x + extents.x_bearing, origin.y + extents.y_bearing, extents.width, extents.height});
    }
    // What the outline leaves of the shape, where `draw` shows the caption.
    draw_shape(cr, -2 * outline());
    return std::ranges::all_of(inks, [&](const InkBox& ink) { return is_inside(cr, ink); });
}

// A visible background gives a filled silhouette, taken in by half the thickness on every side
// when no outline shows: with `line_width` 0 and thickness 4 it starts at 2. An outline alone
// gives a ring. With neither, nothing is painted, even if the cell has a picture or a caption.
void CellLayout::draw_shadow_shape(const Canvas& cr, double line_width) const {
    const int thickness = style_range::OUTLINE_THICKNESS.hold(style_->outline_thickness());
    const bool outlined = !style_->outline_color().is_transparent();
    if (!style_->bg_color().is_transparent()) {
        draw_shape(cr, outlined ? line_width : line_width - thickness);
        cr->fill();
    } else if (outlined) {
        draw_shape(cr, line_width - thickness);
        cr->set_line_width(thickness);
        cr->stroke();
    }
}

} // namespace koralu
