#include "native/njoystick.h"

#include "base/text.h"

#include <SDL.h>
#include <glib.h>

#include <utility>

namespace koralu {
namespace {

constexpr int BUTTONS = 32;

int to_position(Sint16 value) {
    return std::lround(value * 1000.0 / SDL_JOYSTICK_AXIS_MAX);
}

bool is_pushed(Sint16 value) {
    return std::abs(to_position(value)) > 500;
}

std::string guid_of(int index) {
    char digits[33];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), digits, sizeof digits);
    return string_upper(
        string_printf("{%.8s-%.4s-%.4s-%.4s-%.12s}", digits, digits + 8, digits + 12, digits + 16, digits + 20));
}

} // namespace

NJoystick::~NJoystick() {
    detach();
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

bool NJoystick::start() {
    if (started_)
        return true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    started_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    if (!started_) {
        g_warning("main:30: Could not init joystick library");
        close();
    }
    return started_;
}

std::vector<NJoystick::Device> NJoystick::get_devices() {
    std::vector<Device> devices;
    if (!start())
        return devices;
    SDL_JoystickUpdate();
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        const char* name = SDL_JoystickNameForIndex(index);
        devices.push_back({string_make_valid(name ? name : ""), guid_of(index)});
    }
    return devices;
}

void NJoystick::open(const std::string& guid) {
    detach();
    wanted_ = guid;
}

void NJoystick::close() {
    detach();
    wanted_.reset();
}

void NJoystick::attach() {
    for (int index = 0; !joystick_ && index < SDL_NumJoysticks(); ++index)
        if (wanted_->empty() || *wanted_ == guid_of(index))
            joystick_ = SDL_JoystickOpen(index);
    if (!joystick_)
        return;
    // How the controller lies when it is found is nobody's choice: a throttle or a trigger rests at one end.
    SDL_JoystickUpdate();
    for (int axis = 0; axis < std::ssize(pushed_); ++axis)
        pushed_[axis] = is_pushed(SDL_JoystickGetAxis(joystick_, axis));
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void NJoystick::detach() {
    if (joystick_)
        SDL_JoystickClose(std::exchange(joystick_, nullptr));
}

std::vector<JoystickEvent> NJoystick::poll() {
    std::vector<JoystickEvent> events;
    if (!wanted_ || !start())
        return events;
    SDL_JoystickUpdate();
    const SDL_JoystickID own = joystick_ ? SDL_JoystickInstanceID(joystick_) : -1;
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
        if (const auto& moved = event.jaxis;
            event.type == SDL_JOYAXISMOTION && moved.which == own && moved.axis < pushed_.size()) {
            if (!std::exchange(pushed_[moved.axis], is_pushed(moved.value)) && pushed_[moved.axis])
                events.push_back({static_cast<JoystickEvent::Kind>(moved.axis), to_position(moved.value)});
        } else if (event.type == SDL_JOYBUTTONDOWN && event.jbutton.which == own && event.jbutton.button < BUTTONS) {
            events.push_back({JoystickEvent::Kind::BUTTON, event.jbutton.button});
        }
    }
    if (joystick_ && !SDL_JoystickGetAttached(joystick_))
        detach();
    if (!joystick_)
        attach();
    return events;
}

} // namespace koralu
