// The mouse or a finger in play mode: clicks, dwell, and the drag from the top edge that leaves it.
#pragma once

#include "view/access/gaze-input.h"
#include "view/access/switches.h"

namespace koralu {

class MouseInput {
public:
    // A drag that goes further than this leaves play mode.
    static constexpr int EXIT_DISTANCE = 200;

    MouseInput(const Preferences& preferences, const Targets& targets, Activator& activator, Switches& switches,
               Hover& hover, GazeInput& gaze)
        : preferences_(preferences), targets_(targets), activator_(activator), switches_(switches), hover_(hover),
          gaze_(gaze) {}

    void move(Point point, bool first_button_held);
    void press(Point point, unsigned button);
    void release();

    // How far the page has been pulled down, while it is.
    Property<std::optional<int>> exit_drag;
    sigc::signal<void()> leave_requested;

private:
    bool direct() const { return preferences_.access_mode == PreferencesAccessMode::DIRECT; }

    const Preferences& preferences_;
    const Targets& targets_;
    Activator& activator_;
    Switches& switches_;
    Hover& hover_;
    GazeInput& gaze_;
    std::optional<double> pressed_at_top_;
};

} // namespace koralu
