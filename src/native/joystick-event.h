// One movement of a joystick, or one press of its buttons.
#pragma once

namespace koralu {

struct JoystickEvent {
    enum class Kind { AXIS_X, AXIS_Y, AXIS_Z, BUTTON };

    Kind kind;
    int value; // The signed position of the axis, or the number of the button, counted from 0.
};

} // namespace koralu
