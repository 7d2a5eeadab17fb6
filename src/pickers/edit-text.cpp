/*
 * Edits a draft copy of a text, which is handed back only on OK. The button beside the entry
 * stores the answer in the property that the entry was made with, so a cancel stores the old text
 * again.
 */
#include "pickers/edit-text.h"

#include "ui/dialog.h"

namespace koralu {

std::string dlg_edit_text(Gtk::Window* parent, const std::string& text) {
    Property<std::string> draft = text;
    UiDialog dialog(parent, _("Edit text"));
    dialog.set_position(Gtk::WIN_POS_CENTER_ON_PARENT);
    UiTextView view;
    view.set_wrap_mode(Gtk::WRAP_WORD);
    view.get_style_context()->add_class("large"); // Open Sans at 12 points.
    ui_bind(view, draft);
    const auto scrolled = dialog.content.scrolled(view, {500, 200});
    scrolled->set_policy(Gtk::POLICY_ALWAYS, Gtk::POLICY_ALWAYS);
    scrolled->set_propagate_natural_width(false);
    dialog.cancel_ok(UiDialog::Order::OK_CANCEL);
    return dialog.run_ok() ? draft() : text;
}

UiItem<UiEntry> ui_pop_out_entry(const UiForm& row, Property<std::string>& text, const std::string& hint) {
    const auto entry = row.entry(text, hint, UiEntrySize::LARGE).expand();
    // The handler refers to the caller's property, which must therefore outlive the button.
    row.image_button(
        "pop_out", _("Edit in an external window"),
        [entry, &text] { text = dlg_edit_text(ui_window_of(*entry), text); }, 40);
    return entry;
}

} // namespace koralu
