// The text fields. GTK both edits and draws their text, so input methods work and the cursor is where it is seen.
// On a convertible folded into a tablet, a field that has the focus brings the touch keyboard with it.
#pragma once

#include "base/property.h"
#include "ui/look.h"

#include <gtkmm/entry.h>
#include <gtkmm/textview.h>

namespace koralu {

enum class UiEntrySize { SMALL, NORMAL, LARGE };

class UiEntry : public Gtk::Entry {
public:
    explicit UiEntry(const std::string& hint = {}, UiEntrySize size = UiEntrySize::NORMAL);

    // Shows an asterisk for each character.
    void mask();

    // Shown while the entry is empty.
    Property<std::string> hint;

protected:
    void get_preferred_width_vfunc(int& least, int& natural) const override;
    void get_preferred_height_vfunc(int& least, int& natural) const override;
    bool on_draw(const Canvas& cr) override;
    bool on_focus_in_event(GdkEventFocus* event) override;
    bool on_focus_out_event(GdkEventFocus* event) override;

private:
    void blank_line_breaks();
    void press_default_button();

    Font font_;
    int height_;
};

class UiTextView : public Gtk::TextView {
public:
    UiTextView();

protected:
    bool on_focus_in_event(GdkEventFocus* event) override;
    bool on_focus_out_event(GdkEventFocus* event) override;
};

} // namespace koralu
