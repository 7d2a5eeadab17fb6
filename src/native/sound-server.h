// A connection to the sound server that is made again when it breaks, and never waited for without a limit.
#pragma once

#include "base/scope.h"
#include "base/timer.h"

#include <pulse/pulseaudio.h>

#include <stop_token>

namespace koralu {

// Of 16-bit samples.
struct SoundFormat {
    unsigned rate;
    std::uint8_t channels = 1;
};

// Used by one thread at a time.
class SoundServer {
public:
    static void close_stream(pa_stream* stream);
    using Stream = Handle<pa_stream, close_stream>;
    enum class Direction { PLAY, RECORD };

    bool connect(std::stop_token stop);
    // On the default device; null when there is none. It must go before the next one is opened.
    Stream open(Direction direction, SoundFormat format, std::stop_token stop);

    // Serves the connection until `done`, which is asked at least every 10 ms. False when the connection breaks, a
    // stop is requested, or the server has taken longer than a working one would.
    bool wait_until(const std::function<bool()>& done, std::stop_token stop);
    // Sends what is waiting to be sent, such as the news that a stream was closed.
    void flush();

private:
    static void close_context(pa_context* context);
    Stream try_open(Direction direction, SoundFormat format, std::stop_token stop);

    Handle<pa_mainloop, pa_mainloop_free> loop_{pa_mainloop_new()};
    Handle<pa_context, close_context> context_;
};

} // namespace koralu
