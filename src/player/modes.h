// Editing and playing: the lock between them, and all that must not leak from one into the other.
#pragma once

#include <sigc++/sigc++.h>

#include <optional>
#include <string>

namespace Gtk {
class Window;
}

namespace koralu {

// What the password is asked for, in the prompt's own words, and the window that the prompt stays above.
struct PasswordRequest {
    std::string message;
    Gtk::Window* parent = nullptr; // The main window.
};

class PageHistory;
class Player;
class WindowPlacement;

// The mode itself is the `edit_mode` of the player's `Access`.
class Modes {
public:
    Modes(Player& player, WindowPlacement& placement, PageHistory& history)
        : player_(player), placement_(placement), history_(history) {}

    // Before the window is shown. A program that starts without `edit` never shows the editor: leaving play mode
    // ends it.
    void start(bool edit);
    bool open_edit_mode() const { return open_edit_mode_; }

    // Whether the carer is there. Only play mode can be locked. Without a request, the password is asked for leaving
    // play mode.
    bool unlock();
    bool unlock(const PasswordRequest& request);
    // Asks for no password, and does nothing for the present mode.
    void enter(bool edit);

    // Gives the text that was typed, or nothing if the user cancelled.
    sigc::signal<std::optional<std::string>(const PasswordRequest&)> password_wanted;

private:
    void enter_editing();
    void enter_playing();

    Player& player_;
    WindowPlacement& placement_;
    PageHistory& history_;
    bool open_edit_mode_ = true;
};

} // namespace koralu
