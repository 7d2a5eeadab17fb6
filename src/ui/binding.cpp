/*
 * Supplies the ways to show and read a value for particular widgets, which the general `ui_bind`
 * template turns into two-way ties, and combines conditions that widgets can follow. A condition
 * is a test together with the signals that may change its answer.
 */
#include "ui/binding.h"

namespace koralu {
namespace {

// Setting the same text again would move the cursor.
void bind_text(Gtk::Widget& widget, auto& holder, Property<std::string>& text) {
    ui_bind(
        widget, text, holder.signal_changed(),
        [&holder](const std::string& value) {
            if (holder.get_text().raw() != value)
                holder.set_text(string_make_valid(value));
        },
        [&holder] { return holder.get_text().raw(); });
}

} // namespace

UiCondition UiCondition::operator!() const {
    UiCondition opposite = *this;
    opposite.test_ = std::not_fn(test_);
    return opposite;
}

UiCondition UiCondition::operator&&(const UiCondition& other) const {
    UiCondition both = *this;
    both.test_ = [first = test_, second = other.test_] { return first() && second(); };
    // A change on either side can alter the answer. A property used on both sides merely runs the
    // update twice.
    both.changes_.insert(both.changes_.end(), other.changes_.begin(), other.changes_.end());
    return both;
}

void UiCondition::watch(Gtk::Widget& widget, const std::function<void(bool)>& apply) const {
    // Copies the test and `apply`, so the condition itself may be a temporary.
    const std::function<void()> update = [test = test_, apply] { apply(test()); };
    update();
    for (auto* changed : changes_)
        changed->connect(sigc::track_obj(update, widget));
}

void ui_set_shown(Gtk::Widget& widget, bool shown) {
    // Must precede `show_all`, which passes over a widget while this flag is set.
    widget.set_no_show_all(!shown);
    if (shown)
        widget.show_all();
    else
        widget.hide();
}

void ui_bind(Gtk::ToggleButton& toggle, Property<bool>& flag) {
    ui_bind(
        toggle, flag, toggle.signal_toggled(), [&toggle](bool on) { toggle.set_active(on); },
        [&toggle] { return toggle.get_active(); });
}

void ui_bind(Gtk::Entry& entry, Property<std::string>& text) {
    bind_text(entry, entry, text);
}

void ui_bind(Gtk::TextView& view, Property<std::string>& text) {
    // The tie is to the buffer that the view has now, and would not follow a replacement.
    bind_text(view, *view.get_buffer().operator->(), text);
}

} // namespace koralu
