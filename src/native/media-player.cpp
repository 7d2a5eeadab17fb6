#include "native/media-player.h"

#include "base/scope.h"
#include "base/timer.h"
#include "native/vlc.h"

#include <vlc/vlc.h>

namespace koralu {
namespace {

constexpr Duration STEP = 20ms;
// A playback that stands still for this long is given up, for someone may be waiting for its end.
constexpr Duration PATIENCE = 10s;

} // namespace

void MediaPlayer::prepare() {
    queue_.prepare([this](std::stop_token) { start_vlc(); });
}

void MediaPlayer::play(const Path& file, int id) {
    stop();
    busy_ = true;
    queue_.add(id, [this, file, playback = ++playback_](std::stop_token stop) {
        if (start_vlc())
            run(file, stop);
        queue_.post([this, playback] {
            if (playback == playback_)
                paused_ = busy_ = false;
        });
    });
}

void MediaPlayer::stop() {
    queue_.stop();
    paused_ = busy_ = false;
}

bool MediaPlayer::start_vlc() {
    if (!vlc_)
        vlc_ = shared_vlc();
    return vlc_ != nullptr;
}

void MediaPlayer::run(const Path& file, std::stop_token stop) {
    // A libvlc player keeps the sound server that it first found, so each playback has a new one.
    const Handle<libvlc_media_t, libvlc_media_release> media(libvlc_media_new_path(vlc_.get(), file.c_str()));
    const Handle<libvlc_media_player_t, libvlc_media_player_release> owner(
        media ? libvlc_media_player_new_from_media(media.get()) : nullptr);
    libvlc_media_player_t* const player = owner.get();
    if (!player || stop.stop_requested())
        return;
    // Some outputs refuse a volume until they play, so it is offered until it is taken.
    const int first = volume_;
    int applied = libvlc_audio_set_volume(player, first) == 0 ? first : -1;
    if (libvlc_media_player_play(player) != 0)
        return;

    libvlc_time_t position = -1;
    for (Duration still = 0ms; still < PATIENCE && !stop.stop_requested(); still += STEP) {
        std::this_thread::sleep_for(STEP);
        const libvlc_state_t state = libvlc_media_player_get_state(player);
        if (state == libvlc_Ended || state == libvlc_Error || state == libvlc_Stopped)
            break;
        if (const bool paused = paused_; state == (paused ? libvlc_Playing : libvlc_Paused))
            libvlc_media_player_set_pause(player, paused);
        const libvlc_time_t now = libvlc_media_player_get_time(player);
        if (std::exchange(position, now) != now || state == libvlc_Paused)
            still = 0ms;
        if (const int wanted = volume_; applied != wanted && libvlc_audio_set_volume(player, wanted) == 0)
            applied = wanted;
    }
    libvlc_media_player_stop(player);
}

} // namespace koralu
