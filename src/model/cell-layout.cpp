#include "model/cell-layout.h"

#include "base/text.h"
#include "draw/fonts.h"
#include "draw/shapes.h"

#include <numbers>

namespace koralu {
namespace {

constexpr int SMALLEST_PICTURE = 16;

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
double width_of_ink(const Font& font, const std::string& line) {
    const Cairo::TextExtents ink = font.extents(line);
    return std::max(ink.width + 2 * std::abs(ink.x_bearing), ink.x_advance);
}

double widest_line(const Font& font, const std::string& caption, bool wrapped) {
    if (!wrapped)
        return width_of_ink(font, caption);
    double widest = 0;
    for (const std::string& word : string_split(caption, ' '))
        for (const std::string& piece : string_split(word, '\n'))
            widest = std::max(widest, width_of_ink(font, piece));
    return widest;
}

// The carer's size when the caption fits in `room`, else the size at which it does. It must be narrower, as a
// wrapped word as wide as its line goes to the next one. Hinting makes widths grow a little faster than the size,
// so the first guess is checked.
double size_to_fit(Font font, const std::string& caption, bool wrapped, double room) {
    const double needed = widest_line(font, caption, wrapped);
    if (needed < room || room < 1)
        return font.size;
    font.size *= room / needed;
    for (int step = 0; step < 10 && widest_line(font, caption, wrapped) >= room; ++step)
        font.size *= 0.97;
    return font.size;
}

} // namespace

CellLayout::CellLayout(const Cell& cell, Size size, double scale, int text_height)
    : style_(cell.style() ? cell.style() : std::make_shared<CellStyle>()),
      shape_(cell.disabled ? CellStyleShape::RECT : style_->shape()), size_{std::max(size.width, 0),
                                                                            std::max(size.height, 0)},
      scale_(scale), font_{fonts_get_face(style_->text_font_family, style_->text_font_style),
                           style_range::FONT_SIZE.hold(style_->text_font_size()) * scale},
      caption_(caption_of(cell, *style_)), faint_(cell.text_alpha), inner_height_(size_.height),
      text_height_(std::max(text_height, 0)) {
    font_.face = fonts_face_for_text(font_.face, caption_);
    if (shape_ == CellStyleShape::FOLDER) {
        inner_top_ = size_.height / 10;
        inner_height_ -= inner_top_;
    } else if (shape_ == CellStyleShape::CIRCLE) {
        inner_height_ = static_cast<int>(std::min(size_.width, size_.height) * 0.8);
        inner_top_ = (size_.height - inner_height_) / 2;
    }

    const bool takes_a_line = util_anchor_is_top(style_->text_pos) || util_anchor_is_bottom(style_->text_pos);
    if (text_height_ == 0 && takes_a_line && !caption_.empty()) {
        const Cairo::FontExtents line = font_.extents();
        text_height_ = static_cast<int>(line.ascent + line.descent);
    }
    // After the caption's line is measured, so that a picture keeps its place whatever the words.
    if (must_show_whole(cell.content_kind()) && !caption_.empty()) {
        const bool wrapped = style_->text_pos() == UtilAnchor::TOP_LEFT_MULTI_LINE;
        const double inset = wrapped ? outline() + style_->text_border * scale_ : outline() + text_margin();
        font_.size = size_to_fit(font_, caption_, wrapped, size_.width - 2 * inset);
    }
    if (cell.picture() && style_->picture_adjust() != CellStyleAdjust::HIDE)
        lay_out_picture(*cell.picture());
}

void CellLayout::lay_out_picture(const Picture& picture) {
    const CellStyleAdjust adjust = style_->picture_adjust;
    Size room = size_;
    if (!covers_whole_cell(adjust)) {
        picture_inset_ = static_cast<int>(outline() + style_->picture_margin * scale_);
        const int gap = static_cast<int>(text_margin() / (adjust == CellStyleAdjust::MARGIN_NARROW ? 3 : 2.5));
        const int caption = text_height_ != 0 ? text_height_ + gap : 0;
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

void CellLayout::load_pictures(std::span<CellLayout* const> layouts) {
    std::vector<ScaleRequest> requests;
    for (const CellLayout* layout : layouts)
        if (layout->wanted_picture_)
            requests.push_back(*layout->wanted_picture_);
    const std::vector<ScaledPicture> pictures = scale_pictures(requests);
    for (auto next = pictures.begin(); CellLayout * layout : layouts)
        if (std::exchange(layout->wanted_picture_, std::nullopt))
            layout->picture_ = *next++;
}

void CellLayout::draw_shape(const Canvas& cr, double line_width) const {
    const double edge = -line_width / 2, width = size_.width + line_width, height = size_.height + line_width;
    cr->begin_new_path();
    switch (shape_) {
    case CellStyleShape::RECT: cr->rectangle(edge, edge, width, height); break;
    case CellStyleShape::ROUND_RECT:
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
    const double content_alpha = faint_ ? alpha / 2 : alpha;
    {
        const auto saved = save_canvas(cr);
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
        cr->paint();
    }
}

void CellLayout::draw_picture(const Canvas& cr, double alpha, bool text_at_bottom) const {
    int top = 0;
    if (!covers_whole_cell(style_->picture_adjust)) {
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

void CellLayout::draw_caption(const Canvas& cr, const Color& box, const Color& ink, bool text_at_bottom) const {
    const UtilAnchor anchor = style_->text_pos;
    const Cairo::TextExtents text = text_extents(cr, caption_);
    const double inset = text_margin() + outline();

    const double x = util_anchor_is_left(anchor)     ? inset
                     : util_anchor_is_center(anchor) ? (size_.width - text.width) / 2
                                                     : size_.width - text.width - inset;
    const double y = inner_top_ + (util_anchor_is_bottom(anchor) || text_at_bottom ? inner_height_ - inset
                                   : util_anchor_is_top(anchor)                    ? inner_top_ + text.height + inset
                                                                : (inner_height_ - text.height) / 2 - text.y_bearing);
    if (!box.is_transparent()) {
        const double padding = text_padding();
        box.set_on(cr);
        util_draw_round_rect(cr, x - 2 * padding, y - text.height - padding, text.width + 4 * padding,
                             text.height + 2 * padding, 1.5 * padding);
        cr->fill();
    }
    ink.set_on(cr);
    show_text_at(cr, {x, y}, caption_);
}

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
