/*
 * Fires an action from its keys and withdraws those keys when the action ends. The closures hold a
 * bare pointer to the action, so the destructor invalidates them before giving up its references.
 */
#include "ui/action.h"

#include <gtk/gtk.h>

namespace koralu {
namespace {

gboolean on_accelerator(GtkAccelGroup*, GObject*, guint, GdkModifierType, gpointer action) {
    static_cast<const UiAction*>(action)->trigger();
    return false;
}

} // namespace

UiAction::~UiAction() {
    for (GClosure* accelerator : accelerators_) {
        g_closure_invalidate(accelerator);
        g_closure_unref(accelerator);
    }
}

void UiAction::trigger() const {
    if (sensitive())
        activate.emit();
}

void UiAction::connect_accel(const Glib::RefPtr<Gtk::AccelGroup>& group, guint key, Gdk::ModifierType modifiers) {
    // A new closure's reference is floating. This one belongs to `accelerators_`, and the group
    // takes its own.
    accelerators_.push_back(g_closure_ref(g_cclosure_new(G_CALLBACK(on_accelerator), this, nullptr)));
    gtk_accel_group_connect(group->gobj(), key, GdkModifierType(modifiers), GtkAccelFlags{}, accelerators_.back());
}

} // namespace koralu
