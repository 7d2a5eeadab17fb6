/*
 * Each command reads the present level of the music or the voice from the player and asks for that
 * level moved by one step, so raising from 50 asks for 60.
 */
#include "commands/volume.h"

#include "player/music.h"
#include "player/player.h"
#include "player/voice.h"

namespace koralu {
namespace {

// Shared by all four commands, so up and down move equally far.
constexpr int STEP = 10;

} // namespace

void CmdMusicVolumeUp::act(Player& player, Cell&) const {
    player.music.change_volume(player.music.volume() + STEP);
}

void CmdMusicVolumeDown::act(Player& player, Cell&) const {
    player.music.change_volume(player.music.volume() - STEP);
}

void CmdVoiceVolumeUp::act(Player& player, Cell&) const {
    player.voice.change_volume(player.voice.volume() + STEP);
}

void CmdVoiceVolumeDown::act(Player& player, Cell&) const {
    player.voice.change_volume(player.voice.volume() - STEP);
}

} // namespace koralu
