#include "native/media-player.h"

#include "native/audio.h"
#include "native/media-decoder.h"
#include "native/vlc.h"

namespace koralu {

MediaPlayer::MediaPlayer() : server_(std::make_unique<SoundServer>()) {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::prepare() {
    queue_.prepare([](std::stop_token) { shared_vlc(); });
}

void MediaPlayer::play(const Path& file, int id) {
    stop();
    busy_ = true;
    queue_.add(id, [this, file, playback = ++playback_](std::stop_token stop) {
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

void MediaPlayer::run(const Path& file, std::stop_token stop) {
    MediaDecoder decoder(file);
    Audio audio(*server_, MediaDecoder::FORMAT, stop);
    // libvlc ignores a pause until it has started, so the first samples are read before one is looked at.
    for (auto samples = decoder.read(stop); !samples.empty(); samples = decoder.read(stop)) {
        if (paused_) {
            decoder.set_paused(true);
            audio.set_paused(true);
            while (paused_ && !stop.stop_requested())
                std::this_thread::sleep_for(50ms);
            if (stop.stop_requested())
                return;
            decoder.set_paused(false);
            audio.set_paused(false);
        }
        const int volume = volume_;
        for (short& sample : samples)
            sample = sample * volume / 100;
        if (!audio.write(samples))
            break;
    }
    audio.drain();
}

} // namespace koralu
