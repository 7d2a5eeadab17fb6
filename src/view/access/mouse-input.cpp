/*
 * Turns mouse or touch events into hovering, activation or switch presses, according to the access
 * mode, and follows a drag from the top edge across press, move and release.
 */
#include "view/access/mouse-input.h"

namespace koralu {
namespace {

constexpr int TOP_EDGE = 100;

} // namespace

void MouseInput::move(Point point, bool first_button_held) {
    if (!preferences_.access_mouse_enabled)
        return;
    if (!first_button_held) {
        // The release may have gone to a window that the press opened.
        pressed_at_top_.reset();
        exit_drag = std::nullopt;
    } else if (pressed_at_top_) {
        exit_drag = std::max(static_cast<int>(point.y - *pressed_at_top_), 0);
    }

    // This precedes the move, because dropping a gaze point clears the hover.
    gaze_.yield_to_pointer();
    hover_.move_to(exit_drag() ? std::nullopt : std::optional(point));
    if (direct() && !preferences_.mouse_activate_on_click)
        gaze_.active() ? hover_.dwell_by_gaze() : hover_.dwell_by_pointer();
}

void MouseInput::press(Point point, unsigned button) {
    pressed_at_top_.reset();
    if (!preferences_.access_mouse_enabled)
        return;
    if (preferences_.drag_exit_playback && point.y < TOP_EDGE)
        pressed_at_top_ = point.y;

    if (!direct())
        switches_.press_mouse_button(button);
    else if (const auto target = targets_.at(point); target && preferences_.mouse_activate_on_click)
        activator_.activate(*target);
}

void MouseInput::release() {
    // Pressed at 40 and pulled to 260, the drag is 220 and leaves. Without a drag the empty value
    // compares as less. It is read before the reset below.
    const bool far_enough = exit_drag() > EXIT_DISTANCE;
    pressed_at_top_.reset();
    exit_drag = std::nullopt;
    if (far_enough)
        leave_requested.emit();
}

} // namespace koralu
