/*
 * Streams samples to the sound server and reports marks as playback passes them. Both `write` and
 * `drain` wait through `wait_until`, which also checks the time played, so marks are reported only
 * from within those two calls. A stop or failure during a wait drops the stream, and from then on
 * `write` returns false.
 */
#include "native/audio.h"

namespace koralu {

Audio::Audio(SoundServer& server, SoundFormat format, std::stop_token stop, MarkHeard heard)
    : server_(server), rate_(format.rate), heard_(std::move(heard)), stop_(stop),
      stream_(server.open(SoundServer::Direction::PLAY, format, stop)) {
    if (!stream_ && !stop.stop_requested())
        g_warning("audio: Could not open the sound output");
}

Audio::~Audio() {
    stream_.reset();
    server_.flush();
}

void Audio::add_mark(std::uint64_t sample, int number) {
    // Microseconds from the start: at a rate of 22050, sample 11025 becomes 500000.
    marks_.push_back({sample * PA_USEC_PER_SEC / rate_, number});
}

bool Audio::write(std::span<const short> samples) {
    if (!wait_until([this] { return pa_stream_writable_size(stream_.get()) > 0; }))
        return false;
    if (!samples.empty() &&
        pa_stream_write(stream_.get(), samples.data(), samples.size_bytes(), nullptr, 0, PA_SEEK_RELATIVE) != 0)
        stream_.reset();
    return stream_ != nullptr;
}

void Audio::set_paused(bool paused) {
    if (pa_operation* corking = stream_ ? pa_stream_cork(stream_.get(), paused, nullptr, nullptr) : nullptr)
        pa_operation_unref(corking);
    server_.flush();
}

void Audio::drain() {
    const Handle<pa_operation, pa_operation_unref> draining(stream_ ? pa_stream_drain(stream_.get(), nullptr, nullptr)
                                                                    : nullptr);
    // `PA_USEC_INVALID` is the largest `pa_usec_t`, so this reports the remaining marks, even one
    // at the very end.
    if (draining && wait_until([&] { return pa_operation_get_state(draining.get()) != PA_OPERATION_RUNNING; }))
        report_marks(PA_USEC_INVALID);
}

bool Audio::wait_until(const std::function<bool()>& done) {
    const auto follow = [&] {
        // Until timing data has arrived this call fails, and no mark is reported yet.
        if (pa_usec_t played = 0; pa_stream_get_time(stream_.get(), &played) == 0)
            report_marks(played);
        return done();
    };
    if (stream_ && !server_.wait_until(follow, stop_))
        stream_.reset();
    return stream_ != nullptr;
}

void Audio::report_marks(pa_usec_t played) {
    // Stops at the first mark not yet passed, so marks must be added in order of time.
    for (; !marks_.empty() && marks_.front().time < played; marks_.pop_front())
        heard_(marks_.front().number);
}

} // namespace koralu
