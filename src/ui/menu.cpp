/*
 * Measures and paints the menu items, while GTK handles the pointer and the keys. An item keeps
 * its text as the GTK label but paints it itself, and being chosen triggers its action. A change
 * of the action's sensitivity repaints the item, which then reads the new state.
 */
#include "ui/menu.h"

#include "base/text.h"

namespace koralu {
namespace {

constexpr int LEAST_WIDTH = 200;
constexpr int LABEL_X = 42;

} // namespace

UiActionMenuItem::UiActionMenuItem(UiAction& action, const std::string& label, Pixbuf pixbuf)
    : action_(action), pixbuf_(std::move(pixbuf)) {
    set_label(label);
    // The item keeps a reference to the action, which must therefore outlive it.
    action.sensitive.changed.connect(sigc::mem_fun(*this, &UiActionMenuItem::queue_draw));
}

Size UiImageMenuItem::measure() const {
    // A label 100 wide needs 152 and gets the least width of 200; one of 180 gets 232.
    return {std::max(LEAST_WIDTH, LABEL_X + ui_text_width(ui_font(), get_label()) + 10), 32};
}

bool UiImageMenuItem::on_draw(const Canvas& cr) {
    if (get_state_flags() & (Gtk::STATE_FLAG_PRELIGHT | Gtk::STATE_FLAG_ACTIVE))
        ui_fill(cr, ui_bounds(*this), UI_COLOR_ACCENT_CLEAR);
    paint_pixbuf(cr, pixbuf_, {10, 5}, ui_picture_alpha(action_.sensitive));
    ui_font().set_on(cr);
    ui_text_color(action_.sensitive, Color::grey(0.3)).set_on(cr);
    show_text_at(cr, {LABEL_X, ui_centered_baseline(cr, get_allocated_height())}, get_label());
    return true;
}

void UiTitleMenuItem::set_title_image(const std::string& title, Pixbuf pixbuf) {
    pixbuf_ = std::move(pixbuf);
    set_label(string_make_valid(title));
    queue_resize();
}

Size UiTitleMenuItem::measure() const {
    // The title alone sets the width, so a wider picture sticks out on both sides. The picture
    // hangs from the top and the baseline is at 165, so a tall picture would run into the title.
    return {std::max(LEAST_WIDTH, ui_text_width(ui_font(13, "Semibold"), get_label()) + 20), 175};
}

bool UiTitleMenuItem::on_draw(const Canvas& cr) {
    const UiShape bounds = ui_bounds(*this);
    if (pixbuf_)
        paint_pixbuf(cr, pixbuf_, {(bounds.width - pixbuf_->get_width()) / 2, 0});
    ui_font(13, "Semibold").set_on(cr);
    Color::grey(0.13).set_on(cr);
    show_text_at(cr, {ui_centered_x(cr, get_label(), bounds.width), bounds.height - 10}, get_label());
    return true;
}

bool UiSeparatorMenuItem::on_draw(const Canvas& cr) {
    const UiShape bounds = ui_bounds(*this);
    // At a height of 12 this is 6.5, the middle of a pixel row, so the line fills that row instead
    // of blurring over two.
    const double y = bounds.height / 2 + 0.5;
    ui_line(cr, {0, y}, {bounds.width, y}, Color::grey(0.86));
    return true;
}

UiMenu::UiMenu() {
    ui_add_style(*this, "ui-menu");
    // Without room kept for check marks, the items' fixed x positions count from the menu's edge.
    set_reserve_toggle_size(false);
}

} // namespace koralu
