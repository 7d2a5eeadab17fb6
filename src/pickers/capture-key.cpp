#include "pickers/capture-key.h"

#include "ui/dialog.h"

namespace koralu {

std::optional<guint> dlg_capture_key(Gtk::Window* parent) {
    std::optional<guint> key;
    UiDialog dialog(parent, "");
    dialog.bar.button_minimize.action.visible = false;
    dialog.content.make<UiLabel>(_("Press any key or Escape to cancel"), UiLabelStyle::BODY_HIGHLIGHT).width(250);
    dialog.signal_key_press_event().connect_notify([&](GdkEventKey* event) {
        // F5 and F11 belong to the main window. A modifier on its own is only the start of a shifted key,
        // whose value GDK gives with the modifier applied (Shift+a is A).
        if (event->keyval == GDK_KEY_F5 || event->keyval == GDK_KEY_F11 || event->keyval == GDK_KEY_VoidSymbol ||
            event->is_modifier)
            return;
        if (event->keyval != GDK_KEY_Escape)
            key = event->keyval;
        dialog.response(UiDialog::OK);
    });
    dialog.run();
    return key;
}

} // namespace koralu
