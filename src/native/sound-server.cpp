#include "native/sound-server.h"

namespace koralu {
namespace {

// Long enough for a wireless speaker to wake up.
constexpr Duration PATIENCE = 4s;

} // namespace

void SoundServer::close_stream(pa_stream* stream) {
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

void SoundServer::close_context(pa_context* context) {
    pa_context_disconnect(context);
    pa_context_unref(context);
}

bool SoundServer::connect(std::stop_token stop) {
    const auto ready = [this] { return pa_context_get_state(context_.get()) == PA_CONTEXT_READY; };
    if (context_ && ready())
        return true;
    context_.reset(loop_ ? pa_context_new(pa_mainloop_get_api(loop_.get()), "Koralu") : nullptr);
    return context_ && pa_context_connect(context_.get(), nullptr, PA_CONTEXT_NOFLAGS, nullptr) == 0 &&
           wait_until(ready, stop);
}

SoundServer::Stream SoundServer::open(Direction direction, SoundFormat format, std::stop_token stop) {
    // That the server went away while we were silent shows only when the old connection is used.
    if (context_ && pa_context_get_state(context_.get()) == PA_CONTEXT_READY)
        if (Stream stream = try_open(direction, format, stop); stream || stop.stop_requested())
            return stream;
    context_.reset();
    return connect(stop) ? try_open(direction, format, stop) : nullptr;
}

SoundServer::Stream SoundServer::try_open(Direction direction, SoundFormat format, std::stop_token stop) {
    const pa_sample_spec samples{PA_SAMPLE_S16NE, format.rate, format.channels};
    const bool plays = direction == Direction::PLAY;
    Stream stream(pa_stream_new(context_.get(), plays ? "Playback" : "Recording", &samples, nullptr));
    if (!stream)
        return nullptr;

    // Small steps make the sound start at once; the reserve behind them carries it through a busy moment.
    const std::uint32_t step = pa_usec_to_bytes(20 * PA_USEC_PER_MSEC, &samples);
    const pa_buffer_attr buffer{
        .maxlength = UINT32_MAX, .tlength = 20 * step, .prebuf = step, .minreq = step, .fragsize = step};
    constexpr auto TIMED =
        pa_stream_flags_t(PA_STREAM_EARLY_REQUESTS | PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE);
    const int error = plays ? pa_stream_connect_playback(stream.get(), nullptr, &buffer, TIMED, nullptr, nullptr)
                            : pa_stream_connect_record(stream.get(), nullptr, &buffer, PA_STREAM_ADJUST_LATENCY);
    const auto state = [&] { return pa_stream_get_state(stream.get()); };
    if (error || !wait_until([&] { return state() != PA_STREAM_CREATING; }, stop) || state() != PA_STREAM_READY) {
        // A stream that is still being made cannot be withdrawn, except with its connection.
        pa_context_disconnect(context_.get());
        return nullptr;
    }
    return stream;
}

bool SoundServer::wait_until(const std::function<bool()>& done, std::stop_token stop) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!stop.stop_requested() && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_.get()))) {
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline || pa_mainloop_prepare(loop_.get(), 10'000) < 0 ||
            pa_mainloop_poll(loop_.get()) < 0 || pa_mainloop_dispatch(loop_.get()) < 0)
            break;
    }
    return false;
}

void SoundServer::flush() {
    while (pa_mainloop_iterate(loop_.get(), false, nullptr) > 0) {
    }
}

} // namespace koralu
