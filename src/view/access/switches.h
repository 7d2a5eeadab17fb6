// Where keys, mouse buttons, the joystick and the switch box become the same few inputs.
#pragma once

#include "view/access/navigator.h"
#include "view/access/scanner.h"

namespace koralu {

// Each device is heard only if the preferences enable it.
class Switches {
public:
    Switches(const Preferences& preferences, Scanner& scanner, Navigator& navigator, Debounce& debounce)
        : preferences_(preferences), scanner_(scanner), navigator_(navigator), debounce_(debounce) {}

    void press_key(unsigned keyval);
    void press_mouse_button(unsigned button);
    void press_joystick(const JoystickEvent& event);
    // Numbered as `Ubrix::pressed` does.
    void press_ubrix(int input);

    bool enabled = false;

private:
    enum class Input { NEXT, SELECT, UP, DOWN, LEFT, RIGHT };

    // Which of a device's bindings a press matches.
    struct Matches {
        bool scan_next = false, scan_activate = false;
        bool nav_up = false, nav_down = false, nav_left = false, nav_right = false, nav_activate = false;
    };

    std::optional<Input> input_for(const Matches& matches) const;
    void press(const Matches& matches, bool debounced);

    const Preferences& preferences_;
    Scanner& scanner_;
    Navigator& navigator_;
    Debounce& debounce_;
};

} // namespace koralu
