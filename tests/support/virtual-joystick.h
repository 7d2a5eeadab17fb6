// A game controller that is plugged in for as long as the object lives.
#pragma once

#include <SDL.h>

namespace koralu::test {

class VirtualJoystick {
public:
    explicit VirtualJoystick(const char* name = "Pad") {
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.naxes = 4;
        description.nbuttons = 48;
        description.name = name;
        // SDL_JoystickAttachVirtualEx returns a device index, which is what SDL_JoystickOpen
        // takes.
        joystick_ = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
        SDL_JoystickUpdate();
    }
    VirtualJoystick(const VirtualJoystick&) = delete;
    ~VirtualJoystick() {
        // Detaching needs the device index, which shifts as other devices come and go, so it is
        // looked up again by the instance id, which does not change.
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(joystick_))
                SDL_JoystickDetachVirtual(index);
        SDL_JoystickClose(joystick_);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    // From -1000 to 1000.
    void move(int axis, int position) {
        // With an axis maximum of 32767, 1000 gives 32767, 500 gives 16383 and -1000 gives -32767.
        SDL_JoystickSetVirtualAxis(joystick_, axis, position * SDL_JOYSTICK_AXIS_MAX / 1000);
        SDL_JoystickUpdate();
    }
    void click(int button) {
        // The update after each state makes two changes of it; a single update at the end would
        // see only the release.
        for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
            SDL_JoystickSetVirtualButton(joystick_, button, state);
            SDL_JoystickUpdate();
        }
    }

private:
    SDL_Joystick* joystick_;
};

} // namespace koralu::test
