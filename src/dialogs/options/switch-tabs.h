// The tabs of the devices that scan and navigate: each gives the same seven actions to inputs of its own.
#pragma once

#include "config/preferences.h"
#include "ui/form.h"

namespace koralu {

class NJoystick;
class Ubrix;

void fill_keyboard_tab(const UiForm& tab, Preferences& draft);
// A joystick that is not attached is listed as such, and stays chosen.
void fill_joystick_tab(const UiForm& tab, Preferences& draft, NJoystick& joystick);
void fill_ubrix_tab(const UiForm& tab, Preferences& draft, Ubrix& ubrix);

} // namespace koralu
