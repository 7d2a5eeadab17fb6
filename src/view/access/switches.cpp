/*
 * Turns an event from the keyboard, the mouse, the joystick or the switch box into one call on the
 * scanner or the navigator. Each device method compares the event with its own bindings and hands
 * the result to press, which asks input_for for the one input that counts in the current access
 * mode and carries it out.
 */
#include "view/access/switches.h"

namespace koralu {
namespace {

// Names the last argument of press. The mouse and the switch box pass its negation, so their
// presses never ask the debounce.
constexpr bool DEBOUNCED = true;

} // namespace

void Switches::press_key(unsigned keyval) {
    const Preferences& p = preferences_;
    // Caps Lock must not take a letter key away from its user.
    const auto is = [=](unsigned wanted) { return gdk_keyval_to_lower(wanted) == gdk_keyval_to_lower(keyval); };
    // The values are positional and must follow the order of the fields in Matches, since two
    // swapped ones would still compile.
    if (p.access_keyboard_enabled)
        press({is(p.keybd_scan_next_key), is(p.keybd_scan_activate_key), is(p.keybd_nav_up_key),
               is(p.keybd_nav_down_key), is(p.keybd_nav_left_key), is(p.keybd_nav_right_key),
               is(p.keybd_nav_activate_key)},
              DEBOUNCED);
}

void Switches::press_mouse_button(unsigned button) {
    const Preferences& p = preferences_;
    // The navigation fields keep their default of false, so a mouse button gives no input in
    // navigation mode.
    if (p.access_mouse_enabled)
        press({matches(p.mouse_scan_next_button(), button), matches(p.mouse_scan_activate_button(), button)},
              !DEBOUNCED);
}

void Switches::press_joystick(const JoystickEvent& event) {
    const Preferences& p = preferences_;
    const auto is = [&](PreferencesJoyEvent wanted) { return matches(wanted, event); };
    if (p.access_joystick_enabled)
        press({is(p.joy_scan_next_event), is(p.joy_scan_activate_event), is(p.joy_nav_up_event),
               is(p.joy_nav_down_event), is(p.joy_nav_left_event), is(p.joy_nav_right_event),
               is(p.joy_nav_activate_event)},
              DEBOUNCED);
}

void Switches::press_ubrix(int input) {
    const Preferences& p = preferences_;
    // Compared as plain numbers, so the values of the enumerators must agree with the numbering of
    // the box.
    const auto is = [=](PreferencesUbrixInput wanted) { return static_cast<int>(wanted) == input; };
    if (p.access_ubrix_enabled)
        press({is(p.ubrix_scan_next_input), is(p.ubrix_scan_activate_input), is(p.ubrix_nav_up_input),
               is(p.ubrix_nav_down_input), is(p.ubrix_nav_left_input), is(p.ubrix_nav_right_input),
               is(p.ubrix_nav_activate_input)},
              !DEBOUNCED);
}

// Where one press is bound twice, the first row wins.
std::optional<Switches::Input> Switches::input_for(const Matches& matches) const {
    using enum PreferencesAccessMode;
    const std::tuple<PreferencesAccessMode, bool, Input> bindings[] = {
        {SCANNING, matches.scan_next, Input::NEXT},        {SCANNING, matches.scan_activate, Input::SELECT},
        {NAVIGATION, matches.nav_up, Input::UP},           {NAVIGATION, matches.nav_down, Input::DOWN},
        {NAVIGATION, matches.nav_left, Input::LEFT},       {NAVIGATION, matches.nav_right, Input::RIGHT},
        {NAVIGATION, matches.nav_activate, Input::SELECT},
    };
    // A matching row of the other mode is passed over, so one key can serve both: bound to
    // scan_next and nav_up, it gives NEXT while scanning and UP while navigating.
    for (const auto& [mode, matched, input] : bindings)
        if (matched && mode == preferences_.access_mode)
            return input;
    // This is also the outcome in direct mode, which has no rows.
    return {};
}

void Switches::press(const Matches& matches, bool debounced) {
    // A press that means nothing starts no debounce, or a stray key or a trembling stick would shut the switch out.
    const std::optional<Input> input = input_for(matches);
    if (!enabled || !input || (debounced && !debounce_.accept_press()))
        return;

    const bool scanning = preferences_.access_mode == PreferencesAccessMode::SCANNING;
    // With a single switch, both scan bindings do the same, so NEXT and SELECT are not told apart.
    if (scanning && preferences_.scan_sequential)
        return scanner_.scan_sequential();
    switch (*input) {
    case Input::NEXT: return scanner_.scan_next();
    // SELECT is the one input that both modes share, so the mode has to decide once more.
    case Input::SELECT: return scanning ? scanner_.scan_activate() : navigator_.activate();
    case Input::UP: return navigator_.move(Direction::UP);
    case Input::DOWN: return navigator_.move(Direction::DOWN);
    case Input::LEFT: return navigator_.move(Direction::LEFT);
    case Input::RIGHT: return navigator_.move(Direction::RIGHT);
    }
}

} // namespace koralu
