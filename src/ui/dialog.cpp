/*
 * Builds a dialog without the window manager's frame and paints its bar, background and outline
 * itself. The constructor empties GTK's content area and packs the bar above the form, except with
 * decoration NONE, where the bar is never packed and the handlers below tell this from its parent
 * or mapped state. The answer buttons, Back and the bar's close button all call response(), which
 * ends run().
 */
#include "ui/dialog.h"

#include "base/i18n.h"

namespace koralu {

UiDialog::UiDialog(Gtk::Window* parent, const std::string& title, UiDialogDecorationType decoration)
    : back_(_("Back")) {
    set_title(title);
    set_decorated(false);
    set_resizable(false);
    set_position(Gtk::WIN_POS_CENTER);
    if (parent)
        set_transient_for(*parent);
    add_events(Gdk::BUTTON_PRESS_MASK | Gdk::FOCUS_CHANGE_MASK);
    // The bar's colour and shadow depend on the focus, so a change of it has to repaint the
    // window.
    property_has_toplevel_focus().signal_changed().connect(sigc::mem_fun(*this, &UiDialog::queue_draw));

    Gtk::Box& area = *get_content_area();
    area.set_spacing(0);
    area.set_border_width(0);
    // Must run before the bar and the content are packed, or it would hide them too.
    for (Gtk::Widget* standard_buttons : area.get_children())
        ui_set_shown(*standard_buttons, false);

    if (decoration != UiDialogDecorationType::NONE) {
        const bool minimal = decoration == UiDialogDecorationType::MINIMAL;
        set_bar_height(minimal ? 33 : 56);
        bar.font_size = minimal ? 13 : 17;
        bar.title_x = 20;
        bar.button_maximize.action.visible = false;
        bar.button_minimize.area.x = bar.button_maximize.area.x;
        back_.visible = false;
        back_.activate.connect([this] { response(BACK); });
        bar.add_button(back_, "return", {0, 0, 54, 54});
        close_connection = bar.button_close.action.activate.connect([this] { response(CANCEL); });
        area.pack_start(bar, Gtk::PACK_SHRINK);
    }
    content->set_border_width(24);
    area.pack_start(*content);
}

UiForm UiDialog::buttons() {
    // Made on demand, so a dialog without answers gets no empty row, and the row lands below
    // whatever was added before the first call.
    if (!buttons_)
        buttons_ = content.row(20);
    return *buttons_;
}

UiItem<UiRaisedButton> UiDialog::answer(const std::string& label, int code, int width) {
    return buttons()
        .raised_button(
            label, [this, code] { response(code); }, width)
        .at_end();
}

UiItem<UiRaisedButton> UiDialog::cancel_ok(Order order) {
    // The first button added is the rightmost, so the calls run against the order on screen: here
    // Cancel goes in first to stand right of OK.
    if (order == Order::OK_CANCEL)
        answer(_("Cancel"), CANCEL);
    const auto ok = answer(_("OK"), OK).primary();
    if (order == Order::CANCEL_OK)
        answer(_("Cancel"), CANCEL);
    // GTK wants a widget to be able to be the default before it is made the default.
    ok->set_can_default();
    set_default(*ok);
    return ok;
}

void UiDialog::offer_back() {
    back_.visible = true;
    // The Back button is 54 wide from the left edge, so a title at 20 would lie under it.
    bar.title_x = 60;
}

void UiDialog::set_bar_height(int height) {
    bar.set_size_request(-1, height);
}

int UiDialog::run() {
    show_all();
    return Gtk::Dialog::run();
}

bool UiDialog::on_draw(const Canvas& cr) {
    const UiShape bounds = ui_bounds(*this);
    const int bar_height = bar.get_allocated_height();
    ui_fill(cr, bounds, UI_COLOR_BACKGROUND);
    if (bar.get_mapped())
        ui_fill(cr, {0, 0, bounds.width, bar_height + 2.0}, ui_bar_color(ui_looks_focused(*this)));
    // The children are painted over the background, and the bar's shadow and the outline over the
    // children; another order would hide one under the other.
    propagate_draw(*get_content_area(), cr);
    if (bar.get_mapped())
        ui_window_draw_bar_shadow(cr, get_allocated_width(), bar_height, ui_looks_focused(*this));
    ui_window_draw_outline(cr, *this);
    return false;
}

bool UiDialog::on_event(GdkEvent* event) {
    // Escape reaches a GTK dialog as a delete event as well. Returning true swallows it before it
    // becomes a response; other events go on as usual.
    return event->type == GDK_DELETE && !bar.button_close.action.sensitive();
}

// While the dialog is modal, GTK hands it the presses on its parent too, and those must not move it.
bool UiDialog::on_button_press_event(GdkEventButton* event) {
    if (!bar.get_parent() && gdk_window_get_toplevel(event->window) == get_window()->gobj())
        begin_move_drag(event->button, int(event->x_root), int(event->y_root), event->time);
    return false;
}

} // namespace koralu
