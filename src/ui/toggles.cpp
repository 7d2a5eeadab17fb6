/*
 * Sizes and paints the check button, the radio button and their picture tiles by hand, while GTK
 * keeps their state and input. For each kind `measure` works out the room that `on_draw` then
 * fills, so the two must agree on offsets, font and caption height. The keyboard ring reaches past
 * the allocation, which is why each kind also widens its clip once GTK has allocated it.
 */
#include "ui/toggles.h"

#include "base/text.h"

namespace koralu {
namespace {

constexpr int CHECK_LABEL_X = 28;
constexpr int RADIO_LABEL_X = 26;
constexpr int CAPTION_HEIGHT = 20;
constexpr Color UNCHECKED = Color::grey(0, 0.4);

// The keyboard's ring lies just outside the toggle, round its mark and its label, so that it covers neither.
constexpr int RING_OUTSET = 3;

UiShape circle(Point center, double radius) {
    return {center.x - radius, center.y - radius, 2 * radius, 2 * radius, radius};
}

void draw_keyboard_ring(const Canvas& cr, const Gtk::Widget& toggle, int drawn_width) {
    // A check label 40 wide gives a drawn width of 68 and a ring from -3 to 71, even in a button
    // 100 wide. The minimum holds the ring to the button when the label is wider than its room.
    const double width = std::min(drawn_width, toggle.get_allocated_width()) + 2 * RING_OUTSET;
    ui_draw_keyboard_focus(cr, toggle,
                           {-RING_OUTSET, -RING_OUTSET, width, toggle.get_allocated_height() + 2.0 * RING_OUTSET, 5});
}

} // namespace

UiCheckButton::UiCheckButton(const std::string& label) {
    set_label(string_make_valid(label));
    set_size_request(100, 22);
}

Size UiCheckButton::measure() const {
    return {CHECK_LABEL_X + ui_text_width(ui_font(), get_label()), 22};
}

bool UiCheckButton::on_draw(const Canvas& cr) {
    const double middle = get_allocated_height() / 2.0;
    // Rounding down keeps the box on whole pixels when the height is odd: 23 gives a middle of
    // 11.5 and a top of 2.
    const UiShape box{2, std::floor(middle - 9), 18, 18, 3};
    const Color faded = Color::grey(0, 0.3);
    if (get_active())
        ui_fill(cr, box, is_sensitive() ? UI_COLOR_ACCENT_DARK : faded);
    else
        ui_stroke(cr, box.inset(0.5, 2.5), is_sensitive() ? UNCHECKED : faded);
    if (has_focus())
        ui_stroke(cr, box.inset(3.5, 1), UI_COLOR_FOCUS_MARK);
    ui_font().set_on(cr);
    ui_text_color(is_sensitive()).set_on(cr);
    show_text_at(cr, {CHECK_LABEL_X, middle + 4.5}, get_label());
    draw_keyboard_ring(cr, *this, measure().width);
    return true;
}

void UiCheckButton::on_size_allocate(Gtk::Allocation& allocation) {
    Gtk::CheckButton::on_size_allocate(allocation);
    ui_widen_clip(*this, RING_OUTSET);
}

UiRadioButton::UiRadioButton(const std::string& label) {
    set_label(string_make_valid(label));
    set_size_request(100, 18);
}

Size UiRadioButton::measure() const {
    return {RADIO_LABEL_X + ui_text_width(ui_font(), get_label()), 18};
}

bool UiRadioButton::on_draw(const Canvas& cr) {
    const Point center{11, get_allocated_height() / 2.0};
    ui_stroke(cr, circle(center, 8), get_active() ? UI_COLOR_ACCENT_DARK : UNCHECKED, 2);
    if (get_active())
        ui_fill(cr, circle(center, 4), UI_COLOR_ACCENT_DARK);
    // Radius 5.5 lies between the dot's 4 and the ring's 8.
    if (has_focus())
        ui_stroke(cr, circle(center, 5.5), UI_COLOR_FOCUS_MARK);
    ui_font().set_on(cr);
    ui_text_color(is_sensitive()).set_on(cr);
    // Centres the label's ink, measured in the font just set. With height 10, bearing -10 and a
    // middle of 9, the baseline is 9 - 5 + 10 = 14 and the ink runs from 4 to 14.
    const Cairo::TextExtents ink = text_extents(cr, get_label());
    show_text_at(cr, {RADIO_LABEL_X, center.y - ink.height / 2 - ink.y_bearing}, get_label());
    draw_keyboard_ring(cr, *this, measure().width);
    return true;
}

void UiRadioButton::on_size_allocate(Gtk::Allocation& allocation) {
    Gtk::RadioButton::on_size_allocate(allocation);
    ui_widen_clip(*this, RING_OUTSET);
}

template <class Toggle> UiTile<Toggle>::UiTile(Pixbuf picture, const std::string& text) : pixbuf(std::move(picture)) {
    this->set_label(string_make_valid(text));
    // The picture decides the tile's size, so a new one needs a new layout and not just a redraw.
    pixbuf.changed.connect([this] { this->queue_resize(); });
}

template <class Toggle> Size UiTile<Toggle>::measure() const {
    // Without a picture the tile still gets 8 by 8. A 64 by 64 picture with a caption 80 wide
    // gives 90 by 84.
    Size size = pixbuf() ? size_of(pixbuf()) : Size{8, 8};
    if (const std::string caption = this->get_label(); !caption.empty())
        size = {std::max(size.width, ui_text_width(ui_font(), caption) + 10), size.height + CAPTION_HEIGHT};
    return size;
}

template <class Toggle> bool UiTile<Toggle>::on_draw(const Canvas& cr) {
    const UiShape bounds = ui_bounds(*this);
    const std::string caption = this->get_label();
    const bool sensitive = this->is_sensitive();
    ui_fill(cr, bounds, UI_COLOR_BACKGROUND);
    ui_paint_centered(cr, pixbuf, {0, 0, bounds.width, bounds.height - (caption.empty() ? 0 : CAPTION_HEIGHT)},
                      ui_picture_alpha(sensitive));
    ui_font().set_on(cr);
    UI_COLOR_TEXT.set_on(cr);
    show_text_at(cr, {ui_centered_x(cr, caption, bounds.width), bounds.height - 10}, caption);
    // An insensitive tile is outlined as unchecked even while it is active.
    if (this->get_active() && sensitive)
        ui_stroke(cr, bounds.inset(1, 1), UI_COLOR_ACCENT_DARK, 2);
    else
        ui_stroke(cr, bounds.inset(1, 1), UNCHECKED, 0.5);
    if (this->has_focus())
        ui_stroke(cr, bounds.inset(3.5), UI_COLOR_FOCUS_MARK);
    draw_keyboard_ring(cr, *this, this->get_allocated_width());
    return true;
}

template <class Toggle> void UiTile<Toggle>::on_size_allocate(Gtk::Allocation& allocation) {
    Toggle::on_size_allocate(allocation);
    ui_widen_clip(*this, RING_OUTSET);
}

// The member templates are defined in this file, so a tile of another button type needs its own
// line here to link.
template class UiTile<Gtk::CheckButton>;
template class UiTile<Gtk::RadioButton>;

} // namespace koralu
