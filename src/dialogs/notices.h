// The small boxes that only tell or greet: about, welcome, and the apology after a crash.
#pragma once

#include "base/property.h"

#include <gtkmm/window.h>

namespace koralu {

class Settings;
class UiAction;

// The actions open web pages, and leave the box open.
void dlg_about(Gtk::Window& parent, const UiAction& visit_user_manual);

// CLOSED is the bar's close button, and NONE any other way out.
enum class WelcomeAnswer { CLOSED = -1, NONE, NEW_BOARD, OPEN_BOARD };

WelcomeAnswer dlg_welcome(Gtk::Window& parent, const UiAction& visit_community, const UiAction& visit_user_manual);

// For a dialog that the user has closed unanswered: asks whether to turn off the setting that shows it.
void offer_to_stop_showing(Gtk::Window& parent, Settings& settings, Property<bool> Settings::*shown);

// Ends by itself after a second.
void dlg_crash_report();

} // namespace koralu
