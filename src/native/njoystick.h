// Turns a game controller into a few coarse events: an axis pushed far enough, or a button pressed.
#pragma once

#include "native/joystick-event.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct _SDL_Joystick;

namespace koralu {

// Used on the main thread. SDL is started at the first listing or poll, and only one object may be open at a time.
class NJoystick {
public:
    struct Device {
        std::string name;
        std::string guid; // Between braces, and the same whenever this model is plugged in.
    };

    NJoystick() = default;
    NJoystick(const NJoystick&) = delete;
    NJoystick& operator=(const NJoystick&) = delete;
    ~NJoystick();

    std::vector<Device> get_devices();

    // Chooses the controller, or with "" the first. It need not be there: polling finds it whenever it is plugged in.
    void open(const std::string& guid);
    void close();
    // What has happened since the last poll, in order. Axes run from -1000 to 1000.
    std::vector<JoystickEvent> poll();

private:
    bool start();
    void attach();
    void detach();

    bool started_ = false;
    std::optional<std::string> wanted_;
    _SDL_Joystick* joystick_ = nullptr;
    std::array<bool, 3> pushed_{};
};

} // namespace koralu
