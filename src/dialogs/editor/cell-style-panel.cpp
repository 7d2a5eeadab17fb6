/*
 * Shows a sample cell in the style and, with it, four sections of controls that change that style.
 * Each tile carries a Setting, which pairs a test for whether the style already has this choice
 * with the edit that makes it so. sets covers a plain value of one property, while rounded and
 * adjusted serve choices that need more than that. The preview asks for style() whenever it is
 * drawn, so it shows the style as it is at that moment.
 */
#include "dialogs/editor/cell-style-panel.h"

#include "dialogs/editor/cell-shadow.h"
#include "dialogs/editor/icon-section.h"
#include "ui/drawing.h"

namespace koralu {
namespace {

using Setting = CellStylePanel::Setting;

constexpr Size SAMPLE_SIZE{250, 150};
constexpr int SAMPLE_MARGIN = 10;
// This comes to 270 by 170. The cell ends at 160 from the top and its shadow drops 5 further, to
// 165, which leaves 5 for the blurred edge.
constexpr Size PREVIEW_SIZE{SAMPLE_SIZE.width + 2 * SAMPLE_MARGIN, SAMPLE_SIZE.height + 2 * SAMPLE_MARGIN};
constexpr int SHADOW = 5;

// These values are both written and compared. If ROUNDER were changed, styles that hold 0.6 would
// show as ROUND.
constexpr double ROUND = 0.1, ROUNDER = 0.6, ROUNDEST = 1.0;

// A roundness that no tile offers shows as the least.
Setting rounded(double roundness) {
    return {[=](const CellStyle& style) {
                // The comparison is exact: 0.6 selects the second tile, while 0.3 or 0.59 counts
                // as not offered and selects the tile for 0.1. The style itself keeps its 0.3
                // until a tile is chosen.
                const bool offered = style.roundness() == ROUNDER || style.roundness() == ROUNDEST;
                return style.shape() == CellStyleShape::ROUND_RECT &&
                       (offered ? style.roundness() : ROUND) == roundness;
            },
            [=](CellStyle& style) {
                // The shape is set too, since a roundness alone would not turn a circle or a
                // folder into a rectangle.
                style.shape = CellStyleShape::ROUND_RECT;
                style.roundness = roundness;
            }};
}

// Only the test is taken from sets. The edit goes through adjust_picture instead of assigning the
// property directly.
Setting adjusted(CellStyleAdjust adjust) {
    return {CellStylePanel::sets(&CellStyle::picture_adjust, adjust).holds,
            [=](CellStyle& style) { style.adjust_picture(adjust); }};
}

// A cell of this style, on the background and at the scale of the page on show.
void draw_preview(const Canvas& cr, Size size, const CellStyle& style, Player& player) {
    Cell cell;
    cell.disabled = false;
    // The sample gets a copy, so that nothing done to this cell reaches the style being edited.
    cell.reset_to_style(copy_of(style, false), false);
    // Set after the reset, so that the sample shows this picture whatever the reset leaves in the
    // cell.
    cell.picture = Picture::from_data_symbol("picture");
    const auto sample = CellLayout::allocate(cell, SAMPLE_SIZE, player.page_view.page_scale_factor());

    const PageStyle& page_style = *player.page().style();
    page_style.bg_color().opaque().set_on(cr);
    cr->paint();
    const int left = (size.width - PREVIEW_SIZE.width) / 2; // on a whole pixel, to keep the edges sharp
    cr->translate(left, 0);
    // The shadow comes first, because the cell has to cover it. draw_cell_shadow adds the margin
    // itself, so the origin moves to the cell's corner only afterwards.
    draw_cell_shadow(cr, sample, SAMPLE_MARGIN, SHADOW, page_style.shadow_color());
    cr->translate(SAMPLE_MARGIN, SAMPLE_MARGIN);
    sample.draw(cr);
}

} // namespace

CellStylePanel::CellStylePanel(Player& player, const UiForm& column, std::shared_ptr<CellStyle> first)
    : StyleControls(player, std::move(first)) {
    // The callback holds `this` and a reference to the player, so both must last as long as the
    // drawing can be drawn.
    column.make<UiDrawing>(
        PREVIEW_SIZE, [this, &player](const Canvas& cr, Size size) { draw_preview(cr, size, style(), player); }, *this);
    add_shape(icon_section(column, "shape", _("Shape")));
    add_outline(icon_section(column, "outline", _("Outline")));
    add_text(icon_section(column, "text", _("Text")));
    add_picture(icon_section(column, "picture", _("Picture")));
}

void CellStylePanel::add_shape(const UiForm& section) {
    using enum CellStyleShape;
    const UiForm row = section.row().width(430);
    // The three rounded tiles share one shape and differ in roundness, so their tests look at
    // both; for the others the shape is enough.
    tiles(row, {_("change cell style shape")},
          {{"rectangle", _("Rectangle"), sets(&CellStyle::shape, RECT)},
           {"roundrect0", _("Rectangle with rounded corners"), rounded(ROUND)},
           {"roundrect1", _("Rectangle with rounded corners (more)"), rounded(ROUNDER)},
           {"roundrect2", _("Rectangle with rounded corners (most)"), rounded(ROUNDEST)},
           {"circle", _("Circle"), sets(&CellStyle::shape, CIRCLE)},
           {"folder", _("Folder"), sets(&CellStyle::shape, FOLDER)}});
    color(row, _("Background colour"), _("change cell style background color"), &CellStyle::bg_color,
          &CellStyle::bg_gradient)
        .at_end();
}

void CellStylePanel::add_outline(const UiForm& section) {
    const UiForm row = section.row();
    tiles(row, {_("change cell style outline thickness"), "CellStyleSetOutlineThickness"},
          {{"outline_0", _("No outline"), sets(&CellStyle::outline_thickness, 0)},
           {"outline_1", _("Thin"), sets(&CellStyle::outline_thickness, 2)},
           {"outline_2", C_("outline thickness", "Medium"), sets(&CellStyle::outline_thickness, 10)},
           {"outline_3", _("Thick"), sets(&CellStyle::outline_thickness, 20)}});
    const auto view = color(row, _("Outline colour"), _("change cell style outline color"), &CellStyle::outline_color);
    view.at_end()->draw_as_border = true;
    // At thickness 0 there is no line to colour, so the control is disabled until another
    // thickness is chosen.
    sensitive_when(*view, [](const CellStyle& style) { return style.outline_thickness() != 0; });
}

void CellStylePanel::add_text(const UiForm& section) {
    const UiForm ink = section.row();
    font(ink, _("Text font"), _("change cell style font to"), &CellStyle::text_font_family, &CellStyle::text_font_style,
         &CellStyle::text_font_size)
        .expand();
    color(ink, _("Text colour"), _("change cell style text color"), &CellStyle::text_color);
    color(ink, _("Text background colour"), _("change cell style text background color"), &CellStyle::text_bg_color)
        .width(30);

    const UiForm row = section.row();
    const auto at = [](UtilAnchor anchor) { return sets(&CellStyle::text_pos, anchor); };
    // Multiple lines and hidden text are values of text_pos like the alignments, so choosing one
    // of them replaces the alignment.
    tiles(row, {_("change cell style text position")},
          {{"text_bottom", _("Align bottom"), at(UtilAnchor::BOTTOM_CENTER)},
           {"text_middle", _("Align center"), at(UtilAnchor::MIDDLE_CENTER)},
           {"text_top", _("Align top"), at(UtilAnchor::TOP_CENTER)},
           {"text_top_left_multi_line", _("Multiple lines"), at(UtilAnchor::TOP_LEFT_MULTI_LINE)},
           {"text_hide", _("Hide text"), at(UtilAnchor::HIDE)}});
    using enum CellStyleTextCase;
    tiles(row.row().at_end(), {_("change cell style text case")},
          {{"text_case_keep", _("Keep text case as is"), sets(&CellStyle::text_case, KEEP)},
           {"text_case_lower", _("Transform to lowercase"), sets(&CellStyle::text_case, LOWER)},
           {"text_case_upper", _("Transform to uppercase"), sets(&CellStyle::text_case, UPPER)}},
          28);
}

void CellStylePanel::add_picture(const UiForm& section) {
    using enum CellStyleAdjust;
    const auto to_text = [](const char* margin) { return string_printf("%s (%s)", _("Adjust to text"), margin); };
    // Hiding is a plain assignment, unlike the other five choices, which go through
    // adjust_picture.
    tiles(section.row(), {_("change cell style picture adjust"), "CellStyleSetPictureAdjust"},
          {{"picture_adjust_margin_wider", to_text(_("wider margin")), adjusted(MARGIN_WIDER)},
           {"picture_adjust_margin_wide", to_text(_("wide margin")), adjusted(MARGIN_WIDE)},
           {"picture_adjust_margin_narrow", to_text(_("narrow margin")), adjusted(MARGIN_NARROW)},
           {"picture_adjust_fit", _("Fit in cell"), adjusted(FIT)},
           {"picture_adjust_fill", _("Fill cell"), adjusted(FILL)},
           {"picture_adjust_hide", _("Hide picture"), sets(&CellStyle::picture_adjust, HIDE)}});
}

} // namespace koralu
