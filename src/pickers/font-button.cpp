/*
 * Paints the name of the chosen font as the face of a button. A click passes the choice to the
 * font dialog, and whatever changes the property queues a redraw.
 */
#include "pickers/font-button.h"

#include "draw/fonts.h"
#include "ui/packing.h"

namespace koralu {

UiFontButton::UiFontButton() {
    font.changed.connect([this] { queue_draw(); });
}

void UiFontButton::on_clicked() {
    if (const auto chosen = dlg_pick_font(ui_window_of(*this), font))
        font = *chosen;
}

bool UiFontButton::on_draw(const Canvas& cr) {
    const UiShape bounds = ui_bounds(*this);
    const bool pressed = get_state_flags() & Gtk::STATE_FLAG_ACTIVE;
    const std::string text = font().to_string();
    ui_fill(cr, bounds.inset(0, 2), UI_COLOR_BACKGROUND);
    // The size is fixed at 13, so a choice of size 72 shows only in the words, not in the height
    // of the letters.
    Font{fonts_get_face(font().family, font().style), 13}.set_on(cr);
    ui_text_color(is_sensitive()).set_on(cr);
    show_text_at(cr, {ui_centered_x(cr, text, bounds.width), ui_centered_baseline(cr, bounds.height)}, text);
    ui_stroke(cr, bounds.inset(0.5, 1.5), Color::grey(!is_sensitive() ? 0.8 : pressed ? 0.6 : 0.7), 0.5);
    if (pressed && has_focus())
        ui_stroke(cr, bounds.inset(2.5), UI_COLOR_FOCUS_MARK);
    ui_draw_keyboard_focus(cr, *this, bounds.inset(0, 1.5));
    return true;
}

} // namespace koralu
