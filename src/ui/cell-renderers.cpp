/*
 * Measures and paints rows through GTK's cell renderer hooks. The base class answers GTK's size
 * questions from measure() and turns each render call into a paint() whose origin is the row's
 * corner, so the renderers below work in the row's own coordinates. What differs between rows is
 * read from `row`, which therefore has to be filled before GTK measures, draws or activates a
 * cell.
 */
#include "ui/cell-renderers.h"

#include <gtkmm/treepath.h>

namespace koralu {
namespace {

constexpr int TEXT_X = 10;
constexpr int ICON_TEXT_END_GAP = 15;
// No name, however long, pushes a dialog off the screen.
constexpr int WIDEST_ROW = 560;

} // namespace

void UiCellRenderer::get_preferred_width_vfunc(Gtk::Widget&, int& least, int& natural) const {
    // Only the width is capped: a row that measures 700 asks for 560.
    least = natural = std::min(measure().width, WIDEST_ROW);
}

void UiCellRenderer::get_preferred_height_vfunc(Gtk::Widget&, int& least, int& natural) const {
    least = natural = measure().height;
}

void UiCellRenderer::render_vfunc(const Canvas& cr, Gtk::Widget& widget, const Gdk::Rectangle& background,
                                  const Gdk::Rectangle&, Gtk::CellRendererState flags) {
    // Keeps the translation, and any clip that paint() sets, from reaching the next cell.
    const auto saved = save_canvas(cr);
    // Taken from the background, not the cell area, so that the selection fills the row up to its
    // edges.
    const UiShape area{0, 0, double(background.get_width()), double(background.get_height())};
    const bool selected = flags & Gtk::CELL_RENDERER_SELECTED;
    cr->translate(background.get_x(), background.get_y());
    if (selected && fills_selection())
        ui_fill(cr, area, UI_COLOR_ACCENT_CLEAR);
    paint(cr, area, selected, widget.is_sensitive() && !(flags & Gtk::CELL_RENDERER_INSENSITIVE));
}

UiCellRendererButton::UiCellRendererButton(Pixbuf icon, bool heeds_disabled)
    : icon_(std::move(icon)), heeds_disabled_(heeds_disabled) {
    // GTK calls activate_vfunc only in this mode; a renderer is inert by default.
    property_mode() = Gtk::CELL_RENDERER_MODE_ACTIVATABLE;
}

void UiCellRendererButton::paint(const Canvas& cr, const UiShape& area, bool, bool) const {
    if (icon_ && !disabled())
        paint_pixbuf(cr, icon_, {0, (area.height - icon_->get_height()) / 2});
}

bool UiCellRendererButton::activate_vfunc(GdkEvent*, Gtk::Widget&, const Glib::ustring& path, const Gdk::Rectangle&,
                                          const Gdk::Rectangle&, Gtk::CellRendererState) {
    // Reports the top-level index, so the paths "7" and "7:2" both emit 7. A disabled button emits
    // nothing, yet its click still counts as handled.
    if (!disabled())
        clicked.emit(Gtk::TreePath(path).front());
    return true;
}

void UiCellRendererFont::paint(const Canvas& cr, const UiShape& area, bool selected, bool sensitive) const {
    (row.face ? Font{row.face, 13} : ui_font()).set_on(cr);
    ui_text_color(sensitive).set_on(cr);
    show_text_at(cr, {TEXT_X, ui_centered_baseline(cr, area.height)}, row.text);
    // GTK clips a row to itself, so the rule lies on its last line.
    if (!selected)
        ui_line(cr, {0, area.height - 0.5}, {area.width, area.height - 0.5}, Color::grey(0.9));
}

int UiCellRendererIconText::label_x() const {
    // With label_after_pixbuf, an offset of 64 and a picture 24 wide put the label at 88; without
    // a picture it stays at 64.
    return layout_.label_x + (layout_.label_after_pixbuf && row.pixbuf ? row.pixbuf->get_width() : 0);
}

Size UiCellRendererIconText::measure() const {
    // A text 300 wide at 64 asks for 64 + 300 + 15 = 379, and a short one for 200. Without
    // whole_text the row stays at 200 and paint() cuts the text off.
    const int whole =
        layout_.whole_text ? label_x() + ui_text_width(ui_font(layout_.font_size), row.text) + ICON_TEXT_END_GAP : 0;
    return {std::max(200, whole), layout_.cell_height};
}

void UiCellRendererIconText::paint(const Canvas& cr, const UiShape& area, bool, bool sensitive) const {
    paint_pixbuf(cr, row.pixbuf, {double(layout_.pixbuf_margin_x), double(layout_.pixbuf_margin_y)},
                 ui_picture_alpha(sensitive));
    // Set after the picture is painted, so it clips only the text, and leaves free the same gap
    // that measure() adds.
    cr->rectangle(0, 0, area.width - ICON_TEXT_END_GAP, area.height);
    cr->clip();
    ui_font(layout_.font_size).set_on(cr);
    ui_text_color(sensitive).set_on(cr);
    show_text_at(cr, {double(label_x()), double(layout_.label_y)}, row.text);
}

void UiCellRendererPixbuf::paint(const Canvas& cr, const UiShape&, bool, bool) const {
    paint_pixbuf(cr, row.pixbuf, margin_);
}

Size UiCellRendererText::measure() const {
    // A text 200 wide asks for 214; one of 60 would need 74 and gets 100.
    return {std::max(100, TEXT_X + ui_text_width(font_, row.text) + 4), cell_height_};
}

void UiCellRendererText::paint(const Canvas& cr, const UiShape& area, bool, bool) const {
    font_.set_on(cr);
    UI_COLOR_TEXT.set_on(cr);
    show_text_at(cr, {TEXT_X, ui_centered_baseline(cr, area.height)}, row.text);
}

void UiCellRendererUser::paint(const Canvas& cr, const UiShape& area, bool, bool sensitive) const {
    const auto line = [&](const std::string& text, const char* face, int above_bottom) {
        ui_font(13, face).set_on(cr);
        // A text wider than the cell would get a negative x and lose its beginning, so it starts
        // at the left edge instead.
        show_text_at(cr, {std::max(0.0, ui_centered_x(cr, text, area.width)), area.height - above_bottom}, text);
    };
    paint_pixbuf(cr, row.pixbuf, {});
    ui_text_color(sensitive).set_on(cr);
    line(row.text, "Regular", 20);
    line(row.sec_text, "Semibold", 5);
}

} // namespace koralu
