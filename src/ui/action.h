// Something the user can ask for, behind a bar button, a menu item and an accelerator at once.
#pragma once

#include "base/property.h"

#include <gtkmm/accelgroup.h>

#include <vector>

namespace koralu {

// Buttons and menu items refer to their action, which must live for as long as they are on show.
class UiAction {
public:
    explicit UiAction(std::string tooltip = {}) : tooltip_text(std::move(tooltip)) {}
    UiAction(const UiAction&) = delete;
    UiAction& operator=(const UiAction&) = delete;
    ~UiAction();

    // Emits `activate` if the action is sensitive.
    void trigger() const;
    // The key press goes on to the focused widget as well.
    void connect_accel(const Glib::RefPtr<Gtk::AccelGroup>& group, guint key, Gdk::ModifierType modifiers);

    Property<bool> sensitive = true;
    Property<bool> visible = true;
    Property<bool> important = false;
    Property<std::string> tooltip_text;
    sigc::signal<void()> activate;

private:
    std::vector<GClosure*> accelerators_;
};

} // namespace koralu
