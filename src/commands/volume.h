// The commands that make the music or the voice louder or softer. They leave the user's preferences as they are.
#pragma once

#include "commands/instant-command.h"

namespace koralu {

// The class names itself as the first argument of Registered, and the base to build on as the
// second. A class copied from this one must change that first argument along with its own name.
class CmdMusicVolumeUp final : public Registered<CmdMusicVolumeUp, InstantCommand> {
public:
    // N_ only marks the texts for translation. A constexpr value cannot hold the result of a
    // lookup made at run time, so what is kept here is the source text.
    static constexpr Type TYPE{
        .type_name = "CmdMusicVolumeUp",
        .package = CommandPackage::MULTIMEDIA,
        .name = N_("Increase music volume"),
        .description =
            N_("Increases the volume of the music during this playback. To set a permanent level, use Preferences."),
        .image_name = "music_volume_up",
        .default_cell_text = N_("Vol. up"),
    };

private:
    // Private although it overrides a virtual method: access is checked against the type through
    // which the call is made, not against this class.
    void act(Player& player, Cell& cell) const override;
};

// The counterpart of CmdMusicVolumeUp, with the same step subtracted.
class CmdMusicVolumeDown final : public Registered<CmdMusicVolumeDown, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdMusicVolumeDown",
        .package = CommandPackage::MULTIMEDIA,
        .name = N_("Lower music volume"),
        .description =
            N_("Lowers the volume of the music during this playback. To set a permanent level, use Preferences."),
        .image_name = "music_volume_down",
        .default_cell_text = N_("Vol. down"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

// Acts on the player's voice and leaves the music alone. Its cell text equals that of
// CmdMusicVolumeUp, so the name and the image tell the two apart.
class CmdVoiceVolumeUp final : public Registered<CmdVoiceVolumeUp, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdVoiceVolumeUp",
        .package = CommandPackage::MULTIMEDIA,
        .name = N_("Increase voice volume"),
        .description =
            N_("Increases the volume of the voice during this playback. To set a permanent level, use Preferences."),
        .image_name = "voice_volume_up",
        .default_cell_text = N_("Vol. up"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

class CmdVoiceVolumeDown final : public Registered<CmdVoiceVolumeDown, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdVoiceVolumeDown",
        .package = CommandPackage::MULTIMEDIA,
        .name = N_("Lower voice volume"),
        .description =
            N_("Lowers the volume of the voice during this playback. To set a permanent level, use Preferences."),
        .image_name = "voice_volume_down",
        .default_cell_text = N_("Vol. down"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

} // namespace koralu
