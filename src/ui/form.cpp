/*
 * Packs new GTK widgets into a box and hands back light handles for adjusting them. Widgets made
 * through make() are packed and shown at once, so that packing calls such as expand() find a
 * parent to work on; controls are then bound to a property that the caller keeps. Forms are copied
 * by value, yet share by pointer the size group that lines up labels and the table of radio
 * groups. nested() passes both on, inner() only the second.
 */
#include "ui/form.h"

namespace koralu {

UiForm::UiForm(Gtk::Box& box) : UiHandle(box) {}

UiForm UiForm::make_column(int spacing) {
    UiForm column(*Gtk::make_managed<Gtk::Box>(Gtk::ORIENTATION_VERTICAL, spacing));
    column->show();
    return column;
}

// A form whose labels are lined up apart from ours.
UiForm UiForm::inner(Gtk::Box& box) const {
    UiForm form(box);
    form.radio_groups_ = radio_groups_;
    return form;
}

UiForm UiForm::nested(Gtk::Orientation orientation, int spacing) const {
    UiForm form = inner(*make<Gtk::Box>(orientation, spacing));
    form.labels_ = labels_;
    return form;
}

UiForm UiForm::column(int spacing) const {
    return nested(Gtk::ORIENTATION_VERTICAL, spacing);
}

UiForm UiForm::row(int spacing) const {
    return nested(Gtk::ORIENTATION_HORIZONTAL, spacing);
}

// A width is the least for its label, and the size group raises its labels to the widest: with 70
// asked for and one translation that needs 95, they all take 95. A width of 0 stays out of the
// group.
UiItem<UiLabel> UiForm::row_label(const UiForm& row, Text label, UiLabelStyle style, int width) const {
    const auto item = row.label(i18n_with_colon(label), style);
    if (width > 0)
        labels_->add_widget(*item.width(width));
    return item;
}

UiForm UiForm::row(Text label, int label_width, int spacing) const {
    const UiForm form = row(spacing);
    row_label(form, label, UiLabelStyle::BODY_1, label_width);
    return form;
}

UiForm UiForm::field(Text label, int label_width, int spacing) const {
    const UiForm form = row(20);
    row_label(form, label, UiLabelStyle::SUBHEAD, label_width)->set_yalign(0);
    // Through inner() the column starts a size group of its own, so rows inside it don't widen the
    // labels of the fields around it.
    return inner(*form.column(spacing).expand());
}

UiForm UiForm::section(Text title, int spacing) const {
    const UiForm whole = column(10);
    whole.heading(title);
    const UiForm body = inner(*whole.column(spacing).margins({.left = 20}));
    // Hides the box that holds heading and body. Without no_show_all, a later show_all() on a
    // parent would show it again.
    body->property_visible().signal_changed().connect([whole = &*whole, body = &*body] {
        whole->set_no_show_all(!body->get_visible());
        whole->set_visible(body->get_visible());
    });
    return body;
}

UiForm UiForm::page(UiNotebook& notebook, Text title, int spacing) const {
    const UiForm form = inner(*make_column(spacing)).border(20);
    notebook.append_page(*form, *Gtk::make_managed<UiNotebookTab>(title));
    return form;
}

UiItem<UiLabel> UiForm::label(Text text, UiLabelStyle style) const {
    const auto item = make<UiLabel>(text, style);
    item->set_xalign(0);
    return item;
}

UiItem<UiLabel> UiForm::live_label(const Property<std::string>& text, UiLabelStyle style) const {
    const auto item = label("", style);
    ui_follow(
        *item, [item, &text] { item->set_text(string_make_valid(text())); }, text);
    return item;
}

UiItem<UiLabel> UiForm::paragraph(Text text, int width, UiLabelStyle style) const {
    const auto item = label(text, style);
    item->wrap(width);
    return item;
}

UiItem<Gtk::Image> UiForm::image(const Pixbuf& pixbuf) const {
    return make<Gtk::Image>(pixbuf);
}

UiItem<UiScrolledWindow> UiForm::scrolled(Gtk::Widget& child, Size size) const {
    const auto item = make<UiScrolledWindow>().size(size.width, size.height);
    // It widens with longer translations, which are not to be scrolled to.
    item->set_propagate_natural_width();
    item->add(child);
    child.show();
    return item;
}

template <class Button> UiItem<Button> UiForm::on_click(UiItem<Button> button, const Callback& clicked) const {
    button->signal_clicked().connect(clicked);
    return compact(button);
}

UiItem<UiRaisedButton> UiForm::raised_button(Text label, const Callback& clicked, int width) const {
    return on_click(make<UiRaisedButton>(label, width), clicked);
}

UiItem<UiFlatButton> UiForm::flat_button(Text label, const Callback& clicked, int width) const {
    return on_click(make<UiFlatButton>(label, width), clicked);
}

UiItem<UiLabelButton> UiForm::link(Text label, const Callback& clicked) const {
    return on_click(make<UiLabelButton>(label), clicked);
}

UiItem<UiImageButton> UiForm::image_button(Text icon, Text tooltip, const Callback& clicked, int side) const {
    return on_click(make<UiImageButton>(ui_icon(icon)), clicked).size(side, side).tooltip(tooltip);
}

UiItem<UiCheckButton> UiForm::check(Text label, Property<bool>& flag) const {
    const auto item = compact(make<UiCheckButton>(label));
    ui_bind(*item, flag);
    return item;
}

UiItem<UiCheckButton> UiForm::check_not(Text label, Property<bool>& flag) const {
    const auto item = compact(make<UiCheckButton>(label));
    // Inverts both ways: a flag of true leaves the button unticked, and ticking it writes false.
    ui_bind(
        *item, flag, item->signal_toggled(), [item](bool on) { item->set_active(!on); },
        [item] { return !item->get_active(); });
    return item;
}

UiItem<UiCheckButtonImage> UiForm::check_tile(Text icon, Text caption, Property<bool>& flag) const {
    const auto item = compact(make<UiCheckButtonImage>(ui_icon(icon), caption));
    ui_bind(*item, flag);
    return item;
}

UiItem<UiEntry> UiForm::entry(Property<std::string>& text, Text hint, UiEntrySize size) const {
    // Centred directly rather than with compact(), whose ALIGN_START in a column would keep the
    // entry from filling the width.
    const auto item = make<UiEntry>(hint, size).valign(Gtk::ALIGN_CENTER);
    ui_bind(*item, text);
    return item;
}

void UiForm::join_group(Gtk::RadioButton& radio, const void* property) const {
    // The property's address serves only as a key. The first radio button leaves a slot that joins
    // others to it: after A, both B and C join A. track_obj empties the slot when that button is
    // destroyed, so a later one starts the group anew instead of joining a widget that is gone.
    auto& join = (*radio_groups_)[property];
    if (join.empty())
        join = sigc::track_obj([&radio](Gtk::RadioButton& other) { other.join_group(radio); }, radio);
    else
        join(radio);
}

} // namespace koralu
