/*
 * Adds to GTK's text fields a hint that stays while the empty field has the focus, fixed heights,
 * line breaks shown as blanks, and Enter as a press of the window's default button. GTK still
 * edits and draws the text: the overrides for drawing and focus call the base class and add their
 * part before or after it. Both kinds of field share follow_with_keyboard, which acts only in
 * tablet mode.
 */
#include "ui/entry.h"

#include "native/nwin.h"
#include "ui/packing.h"

#include <gtkmm/button.h>
#include <gtkmm/window.h>

namespace koralu {
namespace {

constexpr int PADDING = 3;

// In the order of UiEntrySize.
constexpr struct {
    const char* style;
    int height;
    int font_size;
} SIZES[] = {{"small", 19, 12}, {"normal", 36, 13}, {"large", 41, 17}};

void follow_with_keyboard(bool focused) {
    if (nwin_is_in_tablet_mode())
        focused ? nwin_open_osk() : nwin_close_osk();
}

} // namespace

UiEntry::UiEntry(const std::string& hint_text, UiEntrySize size)
    : hint(hint_text), font_(ui_font(SIZES[int(size)].font_size)), height_(SIZES[int(size)].height) {
    ui_add_style(*this, "ui-entry");
    ui_add_style(*this, SIZES[int(size)].style);
    hint.changed.connect([this] { queue_resize(); });
    signal_changed().connect([this] { blank_line_breaks(); });
    signal_activate().connect([this] { press_default_button(); });
}

void UiEntry::mask() {
    ui_add_style(*this, "masked");
    set_invisible_char('*');
    set_visibility(false);
    set_input_purpose(Gtk::INPUT_PURPOSE_PASSWORD);
}

void UiEntry::get_preferred_width_vfunc(int& least, int& natural) const {
    Gtk::Entry::get_preferred_width_vfunc(least, natural);
    // A hint 150 wide makes the least width at least 156. The natural width is then raised too, as
    // it may not be below the least.
    least = std::max(least, ui_text_width(font_, hint) + 2 * PADDING);
    natural = std::max(natural, least);
}

void UiEntry::get_preferred_height_vfunc(int& least, int& natural) const {
    least = natural = height_;
}

// GTK's own hint goes as soon as the entry has the focus, and ours only with the first character.
bool UiEntry::on_draw(const Canvas& cr) {
    Gtk::Entry::on_draw(cr);
    // Asks the layout rather than get_text(), because the layout also holds what an input method
    // is still composing, and the hint must not lie under that.
    if (is_sensitive() && get_layout()->get_text().empty()) {
        int left = 0, top = 0;
        get_layout_offsets(left, top);
        Color::grey(0.7).set_on(cr);
        font_.set_on(cr);
        // Pango counts 1024 units to a pixel: with top at 10, a baseline of 14336 puts the hint at
        // 24.
        show_text_at(cr, {PADDING, top + double(get_layout()->get_baseline()) / Pango::SCALE}, hint);
    }
    return false;
}

// A field that only shows a text to copy needs no keyboard.
bool UiEntry::on_focus_in_event(GdkEventFocus* event) {
    if (get_editable())
        follow_with_keyboard(true);
    return Gtk::Entry::on_focus_in_event(event);
}

bool UiEntry::on_focus_out_event(GdkEventFocus* event) {
    if (get_editable())
        follow_with_keyboard(false);
    return Gtk::Entry::on_focus_out_event(event);
}

// A line break stays in the text and looks like a blank.
void UiEntry::blank_line_breaks() {
    Pango::AttrList attributes;
    const Pango::Rectangle blank(0, 0, ui_text_width(font_, " ") * Pango::SCALE, 0);
    // A masked entry lays out asterisks, which the byte positions of the real text would not fit,
    // so it gets no shapes.
    const std::string text = get_visibility() ? get_text() : "";
    for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        auto shape = Pango::Attribute::create_attr_shape(blank, blank);
        // Pango's indexes count bytes, as find() on a std::string does: in "é\nb" the break is at
        // byte 2, and the range is 2 to 3.
        shape.set_start_index(at);
        shape.set_end_index(at + 1);
        attributes.insert(shape);
    }
    // Replaces the whole list, so shapes from the text before the change do not linger at wrong
    // places.
    set_attributes(attributes);
}

void UiEntry::press_default_button() {
    if (Gtk::Window* window = ui_window_of(*this))
        if (auto* button = dynamic_cast<Gtk::Button*>(window->get_default_widget()); button && button->is_sensitive())
            button->clicked();
}

UiTextView::UiTextView() {
    ui_add_style(*this, "ui-text-view");
}

bool UiTextView::on_focus_in_event(GdkEventFocus* event) {
    follow_with_keyboard(true);
    return Gtk::TextView::on_focus_in_event(event);
}

bool UiTextView::on_focus_out_event(GdkEventFocus* event) {
    follow_with_keyboard(false);
    return Gtk::TextView::on_focus_out_event(event);
}

} // namespace koralu
