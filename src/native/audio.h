// Plays one stretch of sound as it is made, and tells when each of its marks is heard.
#pragma once

#include "native/sound-server.h"
#include "native/utterance.h"

#include <deque>
#include <span>

namespace koralu {

// What has not been heard when it goes is cut off.
class Audio {
public:
    Audio(SoundServer& server, SoundFormat format, std::stop_token stop, MarkHeard heard = {});
    ~Audio();

    // At a sample counted from the start of the sound.
    void add_mark(std::uint64_t sample, int number);
    // Waits for room, which paces whatever makes the sound. False when the rest is not worth making.
    bool write(std::span<const short> samples);
    void set_paused(bool paused);
    // Waits until everything has been heard.
    void drain();

private:
    struct Mark {
        pa_usec_t time;
        int number;
    };

    bool wait_until(const std::function<bool()>& done);
    void report_marks(pa_usec_t played);

    SoundServer& server_;
    unsigned rate_;
    MarkHeard heard_;
    std::stop_token stop_;
    std::deque<Mark> marks_;
    SoundServer::Stream stream_; // Null after a failure.
};

} // namespace koralu
