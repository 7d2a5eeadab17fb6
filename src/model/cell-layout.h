// A cell laid out at one size, ready to be drawn any number of times.
#pragma once

#include "draw/text.h"
#include "model/cell.h"

#include <span>

namespace koralu {

// The screen, a thumbnail and a PDF each make their own, so none disturbs another. It keeps no reference to the cell;
// make a new one when the cell or its style changes. It draws with the box's top left corner at the canvas's origin.
class CellLayout {
public:
    // `scale` turns the style's reference pixels into the canvas's. A positive `text_height` imposes the height of the
    // caption's line. The picture is not drawn until it is loaded.
    CellLayout(const Cell& cell, Size size, double scale, int text_height = 0);

    // The usual way to make a single one: laid out, with its picture.
    static CellLayout allocate(const Cell& cell, Size size, double scale, int text_height = 0);
    // Much faster for a whole page than one by one.
    static void load_pictures(std::span<CellLayout* const> layouts);
    // A caption that the cell's content writes, such as a predicted word, is drawn smaller where it would not show
    // whole. Cells that are read together share one size: the smallest that any of them needs, or half of its
    // style's size if that is larger, below which a caption that needs less goes on alone.
    static void share_caption_size(std::span<CellLayout* const> layouts);

    Size size() const { return size_; }

    void draw(const Canvas& cr, double alpha = 1, bool text_at_bottom = false) const;
    // Whether `draw` puts all of the caption's ink inside the cell's outline, where none of it is cut off. A fixed
    // text keeps the carer's size, so a long one can run past the cell's edges.
    bool shows_caption_whole(bool text_at_bottom = false) const;
    // Makes the cell's shape the path, grown by half of `line_width` on every side.
    void draw_shape(const Canvas& cr, double line_width) const;
    // Paints, with the canvas's source, the silhouette from which its shadow is blurred.
    void draw_shadow_shape(const Canvas& cr, double line_width) const;

private:
    // The room that a caption which must show whole may take, and whether it may wrap onto a second line when it
    // keeps to one.
    struct CaptionRoom {
        double width;
        double height;
        bool may_take_two_lines;
    };

    // At most `largest`, and at most the style's size.
    void fit_caption(double largest);
    void lay_out_picture(const Picture& picture);
    void draw_background(const Canvas& cr, double alpha) const;
    void draw_picture(const Canvas& cr, double alpha, bool text_at_bottom) const;
    void draw_wrapped_caption(const Canvas& cr, const Color& box, const Color& ink) const;
    void draw_caption(const Canvas& cr, const Color& box, const Color& ink, bool text_at_bottom) const;
    // The lines of a caption that is not wrapped, each with the left end of its baseline, in the canvas's font.
    struct PlacedLine {
        std::string text;
        Point origin;
        Cairo::TextExtents extents;
    };
    std::vector<PlacedLine> place_caption(const Canvas& cr, bool text_at_bottom) const;

    double outline() const { return style_range::OUTLINE_THICKNESS.hold(style_->outline_thickness()) * scale_; }
    double text_margin() const { return style_->text_margin * scale_; }
    double text_padding() const { return style_->text_bg_padding * scale_; }

    std::shared_ptr<const CellStyle> style_;
    CellStyleShape shape_;
    Size size_;
    double scale_;
    Font font_;
    std::string caption_;
    // The caption as it is drawn, on one line or on two, unless it wraps as far as it needs to.
    std::vector<std::string> lines_;
    std::optional<CaptionRoom> caption_room_;
    double style_font_size_;
    bool faint_;

    int inner_top_ = 0;
    int inner_height_;
    int text_height_;
    int picture_inset_ = 0;
    std::optional<ScaleRequest> wanted_picture_;
    ScaledPicture picture_;
};

} // namespace koralu
