/*
 * Joins the input methods to one set of targets and one activator, and restarts them together. A
 * change of page, mode, sensitivity or preferences ends in start_afresh, which clears what was
 * highlighted or half chosen and lets scanning begin again if play is possible. Keys and joystick
 * events go to the switches, while F5 and Escape without a modifier ask to leave.
 */
#include "view/access/access.h"

namespace koralu {

Access::Access(const Preferences& preferences, const Property<bool>& speaking, Clock& clock)
    : targets(preferences, delete_note.active()), debounce(preferences, clock),
      activator(preferences, speaking, targets, debounce, clock),
      scanner(preferences, speaking, window_active, targets, activator, debounce, clock), navigator(targets, activator),
      switches(preferences, scanner, navigator, debounce), hover(preferences, targets, activator, clock),
      gaze(preferences, targets, hover, clock), mouse(preferences, targets, activator, switches, hover, gaze),
      keys(clock), preferences_(preferences), joystick_timer_(clock) {
    for (auto* part : {&activator.changed, &scanner.changed, &navigator.changed, &hover.changed, &gaze.changed})
        part->connect(changed.make_slot());
    mouse.leave_requested.connect(leave_requested.make_slot());

    edit_mode.changed.connect([this] { follow_mode(); });
    sensitive.changed.connect([this] { start_afresh(); });
    connections_ += preferences.changed.connect([this] {
        follow_joystick();
        start_afresh();
    });
}

// The page must be in place before start_afresh, since playing() is false without one.
void Access::show_page(const std::shared_ptr<Page>& page, const PageLayout& layout) {
    delete_note.end();
    targets.page = page;
    targets.layout = layout;
    start_afresh();
}

void Access::press_key(unsigned keycode, unsigned keyval, bool with_modifier) {
    if (!keys.press(keycode))
        return;
    if (!with_modifier && (keyval == GDK_KEY_F5 || keyval == GDK_KEY_Escape)) {
        leave_requested.emit();
        // If a password was asked for, the release went to its window.
        keys.release(keycode);
    } else {
        switches.press_key(keyval);
    }
}

void Access::follow_mode() {
    delete_note.end();
    if (!edit_mode)
        keys.lock_briefly();
    follow_joystick();
    start_afresh();
}

void Access::follow_joystick() {
    std::optional<std::string> wanted;
    if (!edit_mode && preferences_.access_joystick_enabled)
        wanted = preferences_.joystick_guid;
    // The exchange stores the new wish and compares the old one, so an unrelated change of
    // preferences leaves the open joystick and its timer alone.
    if (std::exchange(open_joystick_, wanted) == wanted)
        return;
    joystick_timer_.stop();
    joystick.close();
    if (!wanted)
        return;
    joystick.open(*wanted);
    joystick_timer_.every(100ms, [this] {
        for (const JoystickEvent& event : joystick.poll())
            switches.press_joystick(event);
    });
}

// The scanner comes last because its reset may take a first step at once, when the others are
// already cleared.
void Access::start_afresh() {
    switches.enabled = playing();
    activator.clear_outline();
    navigator.reset();
    hover.clear();
    gaze.reset(playing());
    scanner.reset(playing());
}

} // namespace koralu
