// All the ways in which the user chooses a cell, wired together. It needs no widget.
#pragma once

#include "native/njoystick.h"
#include "view/access/delete-note-mode.h"
#include "view/access/gaze-input.h"
#include "view/access/held-keys.h"
#include "view/access/mouse-input.h"

namespace koralu {

// The player owns one for good, so a held switch, the debounce, the open joystick and the gaze pause outlive every
// page. It follows the preferences' `changed` by itself. The player's share is:
//
//   access.edit_mode = ...;                           at each change of mode
//   access.gaze.set_manager(...);                     and `gaze.pause_gaze`, `gaze.user_pause_gaze`
//   access.delete_note                                for the notes commands
//   ubrix.pressed               -> access.switches.press_ubrix
//   access.activator.cell_activated, .bar_activated   run the commands or edit the cell; read the message
//   access.scanner.say_feedback, .play_feedback
//   access.leave_requested
//
// The rest is called by the `PageView`.
class Access {
public:
    // `speaking` is the message bar's. All three must outlive this.
    Access(const Preferences& preferences, const Property<bool>& speaking, Clock& clock = main_clock());

    void show_page(const std::shared_ptr<Page>& page, const PageLayout& layout);
    // For play mode.
    void press_key(unsigned keycode, unsigned keyval, bool with_modifier);

    Property<bool> edit_mode = true;
    // While this is off, as when a board is being opened, nothing is chosen.
    Property<bool> sensitive = true;
    bool window_active = true;

    // F5, Escape or the drag from the top edge asks for the end of play mode.
    sigc::signal<void()> leave_requested;
    // Something that is drawn over the page may have changed.
    sigc::signal<void()> changed;

    DeleteNoteMode delete_note;
    Targets targets;
    Debounce debounce;
    Activator activator;
    Scanner scanner;
    Navigator navigator;
    Switches switches;
    Hover hover;
    GazeInput gaze;
    MouseInput mouse;
    HeldKeys keys;
    NJoystick joystick;

private:
    bool playing() const { return !edit_mode && sensitive && targets.page; }
    void follow_mode();
    void follow_joystick();
    void start_afresh();

    const Preferences& preferences_;
    std::optional<std::string> open_joystick_;
    Timer joystick_timer_;
    Connections connections_;
};

} // namespace koralu
