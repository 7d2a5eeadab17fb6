// Asks for one line of text: a name, or the password.
#pragma once

#include "base/timer.h"

#include <gtkmm/window.h>

#include <functional>
#include <optional>

namespace koralu {

struct TextPrompt {
    std::string title;
    std::string message = {};
    std::string default_text = {};
    bool password = false; // Masks the text, and shows the logo in place of a bar.
    // After so long it cancels itself, for where it may have opened in front of someone who cannot close it.
    std::optional<Duration> patience = {};
};

// The text as it was typed, which is never empty; nothing if the user cancelled.
std::optional<std::string> dlg_text_input(Gtk::Window* parent, const TextPrompt& prompt);

// Gives the message that says what is wrong with a name, or nothing if it will do.
using NameCheck = std::function<std::optional<std::string>(const std::string& name)>;

// Asks until `objection` has none. A refused name is offered again, to be corrected.
std::optional<std::string> dlg_ask_name(Gtk::Window* parent, TextPrompt prompt, const NameCheck& objection);

} // namespace koralu
