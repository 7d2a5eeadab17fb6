// What the commands that keep a sound share: how it is named, and how it is chosen.
#pragma once

#include "model/sound.h"
#include "ui/form.h"

namespace koralu {

class Player;

// Such as "Play bell.wav (2.5s)".
std::string describe_playing(const Sound& sound);

// Adds a row that names the draft's sound, with buttons to load or record another.
UiForm add_sound_row(const UiForm& form, Player& player, Property<std::optional<Sound>>& draft);

} // namespace koralu
