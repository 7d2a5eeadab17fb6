/*
 * Fills a column with three sections of controls for a page style: background, message bar and
 * spacing. The helpers of StyleControls build the controls from pointers to PageStyle fields and
 * the words for the undo history, so the code here mainly says which field belongs to which
 * control. The style itself is held by the base class, so the same controls serve whichever style
 * it shows next. Choices that stand for fixed values are given as settings, each a test of the
 * style paired with a change to it.
 */
#include "dialogs/editor/page-style-panel.h"

#include "dialogs/editor/icon-section.h"

namespace koralu {
namespace {

constexpr int LABEL_WIDTH = 55;
constexpr int PALE_SHADES = 4;

// Writes two fields but tests the height alone: a bar of height 120 lights the Regular tile
// whatever its font size is. Since a tile that already holds writes nothing, the font size changes
// only together with the height.
PageStylePanel::Setting bar_size(int height, int font_size) {
    return {PageStylePanel::sets(&PageStyle::bar_height, height).holds, [=](PageStyle& style) {
                style.bar_height = height;
                style.bar_font_size = font_size;
            }};
}

} // namespace

PageStylePanel::PageStylePanel(Player& player, const UiForm& column, std::shared_ptr<PageStyle> style)
    : StyleControls(player, std::move(style)) {
    add_background(icon_section(column, "background", _("Background")));
    column.separator().margins({5, 5});
    add_message_bar(icon_section(column, "message_bar", _("Message bar")));
    column.separator().margins({5, 5});
    add_spacing(icon_section(column, "row_spacing", _("Spacing")));
}

void PageStylePanel::add_background(const UiForm& section) {
    const UiForm row = section.row(60);
    // The null pointer stands for the gradient field, which this colour does without.
    color(row.row(_("Colour"), LABEL_WIDTH, 20), _("Background colour"), _("change page background colour"),
          &PageStyle::bg_color, nullptr, PALE_SHADES);
    check(row, _("Draw shadows"), {_("toggle shadows"), "PageStyleSetShadows"}, &PageStyle::shadows);
    check(section, _("Stretch background image"), {_("toggle stretch background image"), "PageStyleSetBgPictureFills"},
          &PageStyle::bg_picture_fills);
    const auto adjust = check(section, _("Adjust board to background image"),
                              {_("toggle adjust board to background image"), "PageStyleSetAdjustToBgPicture"},
                              &PageStyle::adjust_to_bg_picture);
    // Asked again after every edit, so ticking the stretch box greys this one at once. Its own
    // value is kept meanwhile.
    sensitive_when(*adjust, [](const PageStyle& style) { return !style.bg_picture_fills(); });
}

void PageStylePanel::add_message_bar(const UiForm& section) {
    // The last tile has its own undo description but shares the merge key of the group. It sets
    // the height to 0 and leaves the font size as it was.
    tiles(section.row(_("Size"), LABEL_WIDTH, 20), {_("change message bar height"), "PageStyleSetBarHeight"},
          {{"bar_height_0", _("Small"), bar_size(60, 16)},
           {"bar_height_1", _("Regular"), bar_size(120, 26)},
           {"bar_height_2", _("Large"), bar_size(200, 50)},
           {"bar_height_hide", _("Hide bar"), sets(&PageStyle::bar_height, 0), _("hide message bar")}});
    const UiForm row = section.row(_("Font"), LABEL_WIDTH, 20);
    // No size field is passed, because the size of the font comes with the height tiles above.
    font(row, _("Message bar font"), _("change message bar font to"), &PageStyle::bar_font_family,
         &PageStyle::bar_font_style)
        .width(260);
    color(row, _("Message bar text colour"), _("change message bar text color"), &PageStyle::bar_text_color);
}

void PageStylePanel::add_spacing(const UiForm& section) {
    // The icon prefix gives the four icon names, so "border" needs border_0 to border_3. A style
    // whose gap is none of 0, 10, 20 and 40, say 15, lights no tile.
    const auto gaps = [&](const char* label, Field<int> field, const std::string& icon, const char* no_gap,
                          const Undo& undo) {
        tiles(section.row(label, LABEL_WIDTH, 20), undo,
              {{icon + "_0", no_gap, sets(field, 0)},
               {icon + "_1", _("Narrow"), sets(field, 10)},
               {icon + "_2", C_("spacing", "Medium"), sets(field, 20)},
               {icon + "_3", _("Wide"), sets(field, 40)}});
    };
    gaps(_("Rows"), &PageStyle::row_spacing, "row_spacing", _("No spacing"),
         {_("change row spacing"), "PageStyleSetRowSpacing"});
    gaps(_("Columns"), &PageStyle::col_spacing, "col_spacing", _("No spacing"),
         {_("change column spacing"), "PageStyleSetColSpacing"});
    gaps(_("Border"), &PageStyle::border, "border", _("No border"), {_("change page border"), "PageStyleSetBorder"});
}

} // namespace koralu
