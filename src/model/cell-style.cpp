/*
 * Turns a cell's appearance into what can be saved, shown and copied: codes for its enumerations,
 * a small preview picture, and the loading and copying of its fields. The preview traces one
 * outline twice, for the fill and for the border, and lays on it an icon looked up from the class
 * names that the style holds.
 */
#include "model/cell-style.h"

#include "draw/shapes.h"
#include "model/command.h"
#include "model/text-content.h"

#include <numbers>

namespace koralu {
namespace {

// Only adds the path; the caller fills or strokes it. The path lies half a line inside the box,
// because a stroke spreads equally to both sides: a box 60 wide with a line of 3 gives a path from
// 1.5 to 58.5, and the stroke covers 0 to 60. A line width of 0 traces the box itself.
void trace_thumb_shape(const Canvas& cr, CellStyleShape shape, Size box, double line_width) {
    const double edge = line_width / 2, width = box.width - line_width, height = box.height - line_width;
    switch (shape) {
    case CellStyleShape::RECT: cr->rectangle(edge, edge, width, height); break;
    case CellStyleShape::ROUND_RECT: util_draw_round_rect(cr, edge, edge, width, height, 5); break;
    case CellStyleShape::FOLDER:
        trace_folder(cr, edge, edge, width, height, 0.1 * height, box.width / 2.0, 0.1 * height);
        break;
    case CellStyleShape::CIRCLE: cr->arc(edge + width / 2, edge + width / 2, width / 2, 0, 2 * std::numbers::pi); break;
    }
}

// The text content is asked first, so its picture wins when the style also names a known command.
std::optional<Picture> icon_of(const CellStyle& style) {
    if (const TextContent* content = Registry<TextContent>::find(style.text_content_type()))
        return content->type().picture();
    if (const Command* command = Registry<Command>::find(style.command_type()))
        return command->type().picture();
    return std::nullopt;
}

} // namespace

const EnumTable<CellStyleShape>& enum_table(CellStyleShape) {
    using enum CellStyleShape;
    static const EnumTable<CellStyleShape> table{
        RECT, {{RECT, "rect"}, {ROUND_RECT, "roundrect"}, {FOLDER, "folder"}, {CIRCLE, "circle"}}};
    return table;
}

const EnumTable<CellStyleAdjust>& enum_table(CellStyleAdjust) {
    using enum CellStyleAdjust;
    static const EnumTable<CellStyleAdjust> table{MARGIN_WIDE,
                                                  {{MARGIN_WIDER, "margin_wider"},
                                                   {MARGIN_WIDE, "margin_wide"},
                                                   {MARGIN_NARROW, "margin_narrow"},
                                                   {FIT, "fit"},
                                                   {FILL, "fill"},
                                                   {HIDE, "hide"}}};
    return table;
}

const EnumTable<CellStyleTextCase>& enum_table(CellStyleTextCase) {
    using enum CellStyleTextCase;
    static const EnumTable<CellStyleTextCase> table{KEEP, {{KEEP, "keep"}, {LOWER, "lower"}, {UPPER, "upper"}}};
    return table;
}

void CellStyle::adjust_picture(CellStyleAdjust adjust) {
    picture_adjust = adjust;
    // FIT, FILL and HIDE fall into the last case with MARGIN_WIDE and get 10 and 15, the values a
    // new style starts with.
    const auto [around_picture, around_text] = adjust == CellStyleAdjust::MARGIN_WIDER    ? std::pair{18, 18}
                                               : adjust == CellStyleAdjust::MARGIN_NARROW ? std::pair{2, 10}
                                                                                          : std::pair{10, 15};
    picture_margin = around_picture;
    text_margin = around_text;
}

Pixbuf CellStyle::create_thumb(Size size) const {
    const Image image = make_image(size);
    const Canvas cr = Cairo::Context::create(image);
    Color::grey(1).set_on(cr);
    cr->paint();

    // Leaves a white rim one pixel wide: an image 60 wide gets a box of 58.
    cr->translate(1, 1);
    const Size box{size.width - 2, size.height - 2};
    (bg_color().is_transparent() ? Color::grey(1) : bg_color().opaque()).set_on(cr);
    trace_thumb_shape(cr, shape, box, 0);
    cr->fill();
    if (outline_thickness != 0) {
        outline_color().set_on(cr);
        // The thickness only decides whether there is a border; its width here is 3 for any value
        // but 0.
        cr->set_line_width(3);
        trace_thumb_shape(cr, shape, box, 3);
        cr->stroke();
    }
    if (const auto icon = icon_of(*this))
        icon->scale({20, 20}).render(cr, {9, 9});
    return pixbuf_from_image(image);
}

void CellStyle::load_from_file(const KeyFile& file, const std::string& group) {
    // Must come first, since the fallback below needs `locked` and `name` from the file.
    load_fields(*this, file, group);
    // An empty name is kept from gettext, which answers an empty string with the header of its
    // catalogue.
    const bool translated = locked && !name().empty();
    display_name = file.get_string(group, "display_name");
    if (display_name().empty())
        display_name = translated ? _(name().c_str()) : name();
}

void CellStyle::copy_from(const UndoSource& source, bool copy_uid) {
    const auto* other = begin_copy<CellStyle>(source, copy_uid, "CellStyle");
    if (!other)
        return;
    // Copied by hand because `each_field` does not list it.
    display_name = other->display_name;
    copy_fields(*this, *other);
}

} // namespace koralu
