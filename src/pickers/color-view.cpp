/*
 * Shows a swatch as a button and puts the picker's answer back into it. A click hands the current
 * swatch to the dialog, and a new swatch value, from there or from a bound property, queues a
 * redraw. ui_color_view ties the swatch to a plain colour in both directions, which leaves the
 * gradient flag out.
 */
#include "pickers/color-view.h"

namespace koralu {

UiColorView::UiColorView(const ColorOptions& options) : options_(options) {
    set_size_request(50, 30);
    set_halign(Gtk::ALIGN_START);
    set_valign(Gtk::ALIGN_CENTER);
    swatch.changed.connect([this] { queue_draw(); });
}

void UiColorView::on_clicked() {
    // After a cancel there is no value, and the swatch stays as it was.
    if (const auto chosen = dlg_pick_color(ui_window_of(*this), swatch, options_))
        swatch = *chosen;
}

bool UiColorView::on_draw(const Canvas& cr) {
    const UiShape bounds = ui_bounds(*this);
    const bool pressed = get_state_flags() & Gtk::STATE_FLAG_ACTIVE;
    const bool hovered = get_state_flags() & Gtk::STATE_FLAG_PRELIGHT;
    cr->rectangle(0, 0, bounds.width, bounds.height);
    cr->clip();

    const Swatch shown = is_sensitive() ? swatch() : Swatch{Color::grey(0.94)};
    shown.draw(cr, {0, 0, get_allocated_width(), get_allocated_height()});
    const Color edge = Color::grey(!is_sensitive() ? 0.8 : pressed ? 0.6 : 0.7);
    ui_stroke(cr, bounds, edge, 2);
    if (draw_as_border) {
        const bool stands_out = is_sensitive() && (hovered || (pressed && has_focus()));
        ui_stroke(cr, bounds.inset(10), stands_out ? Color::grey(0.5) : edge, 2);
        // Filled last, so that of the swatch only a band 10 wide stays visible round the edge.
        ui_fill(cr, bounds.inset(10), UI_COLOR_BACKGROUND);
    }
    if (pressed && has_focus())
        ui_stroke(cr, bounds.inset(2.5), UI_COLOR_FOCUS_MARK);
    ui_draw_keyboard_focus(cr, *this, bounds);
    return true;
}

UiItem<UiColorView> ui_color_view(const UiForm& form, Property<Color>& color) {
    const auto view = form.make<UiColorView>();
    // A value from outside makes a new Swatch, so its gradient is off.
    ui_bind(
        *view, color, view->swatch.changed, [view](const Color& value) { view->swatch = Swatch{value}; },
        [view] { return view->swatch().color; });
    return view;
}

} // namespace koralu
