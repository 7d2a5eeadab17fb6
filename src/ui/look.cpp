/*
 * Measures text and paints rectangles, lines, icons and focus rings on a Cairo canvas, and loads
 * the style sheet that strips GTK's own look. The sheet goes in with the first class that
 * ui_add_style gives, and the font file for Pango with it; ui_font gets its face from
 * fonts_get_face instead. Fills, strokes and lines leave their colour set on the canvas, so later
 * drawing must set its own.
 */
#include "ui/look.h"

#include "base/paths.h"
#include "draw/fonts.h"
#include "draw/shapes.h"

#include <gtkmm/cssprovider.h>
#include <gtkmm/window.h>
#include <pango/pangofc-fontmap.h>

#include <cmath>
#include <map>

namespace koralu {
namespace {

// GTK still lays out, and in text fields and pop-ups also paints, the parts that it handles the input of.
constexpr const char* STYLE_SHEET = R"css(
.ui-bare, .ui-bare *, .ui-entry, .ui-menu, .ui-notebook, .ui-notebook > stack, .ui-notebook > header,
.ui-notebook > header > tabs, .ui-notebook > header > tabs > * {
    min-width: 0; min-height: 0; margin: 0; padding: 0; border: none; border-radius: 0;
    background: none; box-shadow: none; outline-style: none; transition: none; }
.ui-bare label { font-size: 1px; }

.ui-entry, .ui-text-view { font: 13px "Open Sans"; }
.ui-entry, .ui-text-view text { color: #333333; caret-color: #92c5ef; }
.ui-entry { padding: 0 3px; background: #fafafa; border-bottom: 1px solid #dddddd; }
.ui-entry.small { font-size: 12px; }
.ui-entry.large { font-size: 17px; padding-bottom: 4px; }
.ui-text-view.large { font-size: 16px; }
.ui-entry.masked { caret-color: transparent; }
.ui-entry:focus { border-color: #009688; }
.ui-entry:disabled { color: #b3b3b3; border-color: #ebebeb; }
.ui-entry selection, .ui-text-view text selection { color: #333333; background: #90caf9; }

.ui-scale { padding: 0 37px 0 7px; }
.ui-scale slider { min-width: 14px; min-height: 22px; margin: 0 -7px; }
.ui-combo button arrow { min-width: 24px; }
.ui-list { outline-style: none; } /* The focused row is ringed in our own look. */

.ui-menu, .ui-combo menu { padding: 4px; border: 1px solid #999999; background: #fafafa; }
.ui-combo menu > arrow { min-width: 16px; min-height: 16px; color: #666666; background: #fafafa; }
.ui-combo menuitem:hover, .ui-list:selected { background: #b2dfdb; }
.ui-list, .ui-text-view text { background: white; }
.ui-list { color: #333333; -GtkTreeView-horizontal-separator: 0; -GtkTreeView-vertical-separator: 0; }

.ui-notebook > header > tabs > tab { padding-right: 3px; }
.ui-notebook.fancy > header > tabs > tab { padding: 0 4px 10px 3px; }
.ui-notebook > header > tabs > arrow { min-width: 18px; -gtk-icon-source: none; }
)css";

// Text fields are drawn by Pango, which knows only the fonts that Fontconfig does.
void lend_font_to_pango() {
    const Path file = util_resource_filename("fonts/OpenSans-Regular.ttf");
    FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(file.c_str()));
    // On some platforms Pango's default map is not Fontconfig's, hence the check. A map that has
    // already looked up fonts keeps its caches until it is told of the change.
    if (PangoFontMap* fonts = pango_cairo_font_map_get_default(); PANGO_IS_FC_FONT_MAP(fonts))
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(fonts));
}

void install_style_sheet() {
    lend_font_to_pango();
    const auto sheet = Gtk::CssProvider::create();
    sheet->load_from_data(STYLE_SHEET);
    // Added to the screen, the sheet reaches pop-ups as well as windows. This priority ranks it
    // above the theme and below the user's own gtk.css.
    Gtk::StyleContext::add_provider_for_screen(Gdk::Screen::get_default(), sheet,
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

void trace(const Canvas& cr, const UiShape& shape) {
    // A path left over from earlier drawing would otherwise be filled or stroked along with the
    // shape.
    cr->begin_new_path();
    util_draw_round_rect(cr, shape.x, shape.y, shape.width, shape.height, shape.radius);
    cr->close_path();
}

} // namespace

Font ui_font(double size, const std::string& style) {
    return {fonts_get_face("Open Sans", style), size};
}

int ui_text_width(const Font& font, const std::string& text) {
    const Cairo::TextExtents extents = font.extents(text);
    // The ink of a slanted last letter can reach past the advance, while trailing spaces have an
    // advance but no ink, so the larger counts. An advance of 41.2, a bearing of 1 and a width of
    // 40.6 give 41.6, rounded up to 42.
    return static_cast<int>(std::ceil(std::max(extents.x_advance, extents.x_bearing + extents.width)));
}

Pixbuf ui_icon(const std::string& name) {
    static std::map<std::string, Pixbuf> icons;
    // The entry starts as null and stays so if the picture is missing, so a failed read is not
    // tried again either.
    const auto [icon, is_new] = icons.try_emplace(name);
    if (is_new)
        icon->second = util_try_data_pixbuf("icons/ui/" + name + ".png");
    return icon->second;
}

double ui_centered_x(const Canvas& cr, const std::string& text, double width) {
    return (width - text_extents(cr, text).width) / 2;
}

double ui_centered_baseline(const Canvas& cr, double height) {
    const Cairo::FontExtents font = font_extents(cr);
    // Centres the font's line, not the ink, so the baseline is the same for any text. With a
    // height of 32, a font height of 18 and a descent of 4, the line ends at 25 and the baseline
    // is 21.
    return (height + font.height) / 2 - font.descent;
}

UiShape ui_bounds(const Gtk::Widget& widget) {
    return {0, 0, double(widget.get_allocated_width()), double(widget.get_allocated_height())};
}

void ui_fill(const Canvas& cr, const UiShape& shape, const Color& color) {
    color.set_on(cr);
    trace(cr, shape);
    cr->fill();
}

void ui_stroke(const Canvas& cr, const UiShape& shape, const Color& color, double line_width) {
    color.set_on(cr);
    cr->set_line_width(line_width);
    trace(cr, shape);
    cr->stroke();
}

bool ui_has_keyboard_focus(const Gtk::Widget& widget) {
    const auto* window = dynamic_cast<const Gtk::Window*>(widget.get_toplevel());
    if (!window || !window->get_focus_visible())
        return false;
    const Gtk::Widget* focus = window->get_focus();
    return focus && (focus == &widget || focus->is_ancestor(const_cast<Gtk::Widget&>(widget)));
}

void ui_draw_keyboard_focus(const Canvas& cr, const Gtk::Widget& widget, const UiShape& shape) {
    if (!ui_has_keyboard_focus(widget))
        return;
    // The accent line covers 0 to 2 from the edge and the light one, 1 wide around 2.5, covers 2
    // to 3, so they touch without a gap. The radius is passed on because inset squares the corners
    // by default.
    ui_stroke(cr, shape.inset(1, shape.radius), UI_COLOR_ACCENT_DARK, 2);
    ui_stroke(cr, shape.inset(2.5, shape.radius), UI_COLOR_BACKGROUND, 1);
}

void ui_line(const Canvas& cr, Point from, Point to, const Color& color, double line_width) {
    color.set_on(cr);
    cr->set_line_width(line_width);
    cr->move_to(from.x, from.y);
    cr->line_to(to.x, to.y);
    cr->stroke();
}

void ui_paint_centered(const Canvas& cr, const Pixbuf& pixbuf, const UiShape& area, double alpha) {
    if (pixbuf)
        paint_pixbuf(
            cr, pixbuf,
            {area.x + (area.width - pixbuf->get_width()) / 2, area.y + (area.height - pixbuf->get_height()) / 2},
            alpha);
}

void ui_widen_clip(Gtk::Widget& widget, int by) {
    const Gtk::Allocation area = widget.get_allocation();
    Gtk::Allocation clip(area.get_x() - by, area.get_y() - by, area.get_width() + 2 * by, area.get_height() + 2 * by);
    // Joining can only enlarge the clip, so room that it already had beyond this is kept.
    widget.set_clip(clip.join(widget.get_clip()));
}

void ui_add_style(Gtk::Widget& widget, const char* name) {
    static bool installed = false;
    // Waits for the first widget, because the default screen is there only once GTK has started.
    // The flag makes later calls add just the class.
    if (!std::exchange(installed, true))
        install_style_sheet();
    widget.get_style_context()->add_class(name);
}

} // namespace koralu
