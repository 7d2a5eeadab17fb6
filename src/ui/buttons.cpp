/*
 * Paints the push buttons by hand while GTK keeps their state, focus and clicks. Each on_draw
 * reads the state flags, paints the whole widget and returns true without calling GTK's own
 * drawing. The labels of the flat and the raised button are stored in GTK by set_label, and
 * shown() reads them back for both measure and draw_label, so the width asked for fits the text
 * drawn. The raised button also keeps a blurred shadow, which on_size_allocate builds and on_draw
 * needs.
 */
#include "ui/buttons.h"

#include "base/text.h"
#include "draw/blur.h"

namespace koralu {
namespace {

// Room on each side of a link's text for the keyboard focus ring, which would otherwise cover its first and last
// letters.
constexpr int LINK_FOCUS_ROOM = 4;

bool is_pressed(const Gtk::Widget& button) {
    return button.get_state_flags() & Gtk::STATE_FLAG_ACTIVE;
}

bool is_hovered(const Gtk::Widget& button) {
    return button.get_state_flags() & Gtk::STATE_FLAG_PRELIGHT;
}

// A button held under the pointer carries both flags, and pressed wins: it gets 0.4, and one only
// hovered gets 0.3.
void draw_overlay(const Canvas& cr, const Gtk::Widget& button) {
    if (is_pressed(button) || is_hovered(button))
        ui_fill(cr, ui_bounds(button), Color::grey(0.6, is_pressed(button) ? 0.4 : 0.3));
}

} // namespace

UiCapitalsButton::UiCapitalsButton(const std::string& label, int width) {
    set_label(label);
    set_size_request(width, 36);
}

// Hides GTK's method of the same name, so the call below must be qualified or it would recurse
// forever. With underlines off, an underline in a plain label is shown as it stands.
void UiCapitalsButton::set_label(const std::string& label) {
    set_use_underline(false);
    Gtk::Button::set_label(string_upper(string_make_valid(label)));
}

void UiCapitalsButton::set_label_with_mnemonic(const std::string& label) {
    set_label(label);
    // Has to follow set_label, which turns underlines off.
    set_use_underline(true);
}

// As GTK reads a mnemonic: the first single underline marks the letter after it, and a double one is an underline.
UiCapitalsButton::Shown UiCapitalsButton::shown() const {
    const std::string label = get_label();
    if (!get_use_underline())
        return {label};
    Shown shown;
    // "SAVE _AS" gives the text "SAVE AS" with key_at 5 and key_length 1, and "A__B" gives "A_B"
    // with no key. An underline at the very end has no letter to mark and is kept as text.
    for (std::size_t at = 0; at < label.size(); ++at) {
        if (label[at] != '_' || at + 1 == label.size()) {
            shown.text += label[at];
            continue;
        }
        ++at;
        if (label[at] != '_' && shown.key_length == 0) {
            shown.key_at = shown.text.size();
            // The letter may take several bytes. This turn appends only the first, and the next
            // turns copy the rest, none of which can equal an underline in UTF-8.
            shown.key_length = g_utf8_next_char(label.c_str() + at) - (label.c_str() + at);
        }
        shown.text += label[at];
    }
    return shown;
}

Size UiCapitalsButton::measure() const {
    return {ui_text_width(font_, shown().text) + 18, 20};
}

void UiCapitalsButton::draw_label(const Canvas& cr, const Color& color) const {
    const UiShape bounds = ui_bounds(*this);
    const Shown label = shown();
    font_.set_on(cr);
    ui_text_color(is_sensitive(), color).set_on(cr);
    const Point origin{ui_centered_x(cr, label.text, bounds.width), ui_centered_baseline(cr, bounds.height) - 1};
    show_text_at(cr, origin, label.text);
    if (label.key_length > 0) {
        // The advance counts blanks, which the width of the ink would leave out, so the line
        // starts under the right letter even after a space.
        const double start = text_extents(cr, label.text.substr(0, label.key_at)).x_advance;
        const double width = text_extents(cr, label.text.substr(label.key_at, label.key_length)).x_advance;
        // Rounded to whole pixels, or a line one pixel high would blur over two rows.
        cr->rectangle(std::round(origin.x + start), std::round(origin.y) + 2, std::round(width), 1);
        cr->fill();
    }
}

bool UiFlatButton::on_draw(const Canvas& cr) {
    draw_overlay(cr, *this);
    draw_label(cr, UI_COLOR_TEXT);
    ui_stroke(cr, ui_bounds(*this).inset(0.5),
              has_focus() && !is_pressed(*this) ? UI_COLOR_FOCUS_MARK : Color::grey(0.85));
    ui_draw_keyboard_focus(cr, *this, ui_bounds(*this));
    return true;
}

UiRaisedButton::UiRaisedButton(const std::string& label, int width) : UiCapitalsButton(label, width) {
    use_primary_color.changed.connect([this] { queue_draw(); });
}

void UiRaisedButton::on_size_allocate(Gtk::Allocation& allocation) {
    Gtk::Button::on_size_allocate(allocation);
    ui_widen_clip(*this, 4);
    const Size size{get_allocated_width() + 6, get_allocated_height() + 6};
    // Blurring is needed only when the size changes; a move or a repeated allocation keeps the
    // image.
    if (shadow_ && size == Size{shadow_->get_width(), shadow_->get_height()})
        return;
    shadow_ = make_image(size, Cairo::FORMAT_A8);
    // An A8 image holds coverage and no colour; the grey comes from the source that on_draw sets
    // before it masks. For a 100 by 36 button the image is 106 by 42, with a 102 by 38 shape at 2,
    // 2.
    ui_fill(Cairo::Context::create(shadow_), {2, 2, size.width - 4.0, size.height - 4.0, 3}, Color{});
    ngraphics_blur_mask(shadow_, 1);
}

Color UiRaisedButton::body_color() const {
    if (!use_primary_color())
        return is_hovered(*this) ? Color{0.89, 0.89, 0.90} : is_pressed(*this) ? Color::grey(0.8) : UI_COLOR_BACKGROUND;
    // An insensitive primary button gives up its colour, whatever the pointer does.
    if (!is_sensitive())
        return UI_COLOR_BACKGROUND;
    return is_hovered(*this) ? UI_COLOR_PRIMARY_DARK : is_pressed(*this) ? UI_COLOR_PRIMARY_DARKER : UI_COLOR_PRIMARY;
}

bool UiRaisedButton::on_draw(const Canvas& cr) {
    Color::grey(0.7).set_on(cr);
    // Goes under the body, so it must come first. At this offset the image starts 3 pixels left of
    // the button and ends 3 pixels right of it, which is why the clip is widened.
    cr->mask(shadow_, -3, -2);
    ui_fill(cr, ui_bounds(*this).inset(0, 2), body_color());
    draw_label(cr, use_primary_color() ? UI_COLOR_BACKGROUND : UI_COLOR_TEXT);
    if (has_focus() && is_pressed(*this))
        ui_stroke(cr, ui_bounds(*this).inset(1.5), UI_COLOR_FOCUS_MARK);
    ui_draw_keyboard_focus(cr, *this, ui_bounds(*this).inset(0, 2));
    return true;
}

UiImageButton::UiImageButton(Pixbuf pixbuf) : pixbuf_(std::move(pixbuf)) {
    if (pixbuf_)
        set_size_request(pixbuf_->get_width(), pixbuf_->get_height());
}

void UiImageButton::set_pixbuf(Pixbuf pixbuf) {
    // The size request stays that of the first picture; a later one is centred in the same area.
    pixbuf_ = std::move(pixbuf);
    queue_draw();
}

bool UiImageButton::on_draw(const Canvas& cr) {
    draw_overlay(cr, *this);
    ui_paint_centered(cr, pixbuf_, ui_bounds(*this), ui_picture_alpha(get_sensitive()));
    ui_draw_keyboard_focus(cr, *this, ui_bounds(*this));
    return true;
}

UiLabelButton::UiLabelButton(const std::string& label, int width) {
    set_label(string_make_valid(label));
    set_size_request(width, 20);
    for (auto* changed : {&color.changed, &font_style.changed})
        changed->connect([this] { queue_resize(); });
}

Size UiLabelButton::measure() const {
    // A text 50 wide asks for 58, and on_draw starts it at 4, which leaves 4 on each side.
    return {ui_text_width(ui_font(13, font_style), get_label()) + 2 * LINK_FOCUS_ROOM, 20};
}

bool UiLabelButton::on_draw(const Canvas& cr) {
    draw_overlay(cr, *this);
    ui_font(13, font_style).set_on(cr);
    color().opaque().set_on(cr);
    show_text_at(cr, {LINK_FOCUS_ROOM, ui_centered_baseline(cr, get_allocated_height())}, get_label());
    if (has_focus() && is_pressed(*this))
        ui_stroke(cr, ui_bounds(*this).inset(0.5), UI_COLOR_FOCUS_MARK);
    ui_draw_keyboard_focus(cr, *this, ui_bounds(*this));
    return true;
}

} // namespace koralu
