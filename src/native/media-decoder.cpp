#include "native/media-decoder.h"

#include "native/vlc.h"

#include <thread>

namespace koralu {
namespace {

// A file that gives no sound for this long is given up, for someone may be waiting for its end.
constexpr Duration PATIENCE = 10s;
constexpr Duration STEP = 5ms;
constexpr std::size_t SAMPLES_AT_ONCE = 4096;

} // namespace

MediaDecoder::MediaDecoder(const Path& file) {
    libvlc_instance_t* const vlc = shared_vlc();
    const Handle<libvlc_media_t, libvlc_media_release> media(vlc ? libvlc_media_new_path(vlc, file.c_str()) : nullptr);
    player_.reset(media ? libvlc_media_player_new_from_media(media.get()) : nullptr);
    if (!player_)
        return;
    libvlc_audio_set_callbacks(player_.get(), on_decoded, nullptr, nullptr, nullptr, nullptr, this);
    libvlc_audio_set_format(player_.get(), "S16N", FORMAT.rate, FORMAT.channels);
    if (libvlc_media_player_play(player_.get()) != 0)
        player_.reset();
}

void MediaDecoder::on_decoded(void* self, const void* samples, unsigned frames, std::int64_t) {
    auto& decoder = *static_cast<MediaDecoder*>(self);
    const std::lock_guard lock(decoder.mutex_);
    std::copy_n(static_cast<const short*>(samples), frames * FORMAT.channels, std::back_inserter(decoder.samples_));
}

std::vector<short> MediaDecoder::read(std::stop_token stop) {
    for (Duration waited = 0ms; player_ && waited < PATIENCE && !stop.stop_requested(); waited += STEP) {
        // The state is asked first, so that the last samples cannot slip in between.
        const libvlc_state_t state = libvlc_media_player_get_state(player_.get());
        if (auto samples = take(); !samples.empty() || state == libvlc_Ended || state == libvlc_Error)
            return samples;
        // A pause takes effect late, and may have done so after it was called off.
        if (state == libvlc_Paused)
            set_paused(false);
        std::this_thread::sleep_for(STEP);
    }
    return {};
}

std::vector<short> MediaDecoder::take() {
    const std::lock_guard lock(mutex_);
    const auto end = samples_.begin() + std::min(samples_.size(), SAMPLES_AT_ONCE);
    std::vector<short> samples(samples_.begin(), end);
    samples_.erase(samples_.begin(), end);
    return samples;
}

void MediaDecoder::set_paused(bool paused) {
    if (player_)
        libvlc_media_player_set_pause(player_.get(), paused);
}

} // namespace koralu
