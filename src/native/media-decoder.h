// Turns a sound or music file into samples with libvlc.
#pragma once

#include "base/files.h"
#include "native/sound-server.h"

#include <vlc/vlc.h>

#include <deque>
#include <mutex>

namespace koralu {

// libvlc could play them itself, but its output cuts the end off a short sound, or loses all of it. It decodes at the
// pace of playback, a second or two ahead.
class MediaDecoder {
public:
    static constexpr SoundFormat FORMAT{44100, 2};

    explicit MediaDecoder(const Path& file);

    // Waits for the next few samples. None at the end, when the file cannot be played, and after a stop.
    std::vector<short> read(std::stop_token stop);
    void set_paused(bool paused);

private:
    static void on_decoded(void* self, const void* samples, unsigned frames, std::int64_t);
    std::vector<short> take();

    std::mutex mutex_;
    std::deque<short> samples_;
    Handle<libvlc_media_player_t, libvlc_media_player_release> player_;
};

} // namespace koralu
