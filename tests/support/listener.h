// Hears what is played on the desktop that script/with-desktop makes.
#pragma once

#include "base/scope.h"
#include "support/main-loop.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace koralu::test {

// It is listening by the time it has been constructed, and until the sound server goes.
class Listener {
public:
    Listener()
        : recorder_(g_subprocess_new(G_SUBPROCESS_FLAGS_STDOUT_PIPE, nullptr, "parec", "--device=speaker.monitor",
                                     "--format=s16ne", "--rate=16000", "--channels=1", "--latency-msec=10", nullptr)),
          thread_([this] { listen(); }) {
        catch_up();
    }
    ~Listener() { g_subprocess_force_exit(recorder_.get()); }

    // How much of what came was not silence, and its loudest sample, from 0 to 1.
    Duration sound() const { return loud_blocks_.load() * BLOCK; }
    double peak() const { return peak_ / 32768.0; }

    [[nodiscard]] bool wait_for_sound(Duration amount = BLOCK) const {
        return run_until([&] { return sound() >= amount; });
    }
    // Lets what has been played so far arrive. This counts sound, not time, so a busy machine does no harm.
    void catch_up(Duration amount = 300ms) const {
        EXPECT_TRUE(run_until([this, goal = blocks_ + amount / BLOCK] { return blocks_ >= goal; }));
    }
    void forget() {
        catch_up();
        loud_blocks_ = peak_ = 0;
    }

private:
    static constexpr Duration BLOCK = 10ms;

    void listen() {
        GInputStream* const pipe = g_subprocess_get_stdout_pipe(recorder_.get());
        std::int16_t block[160];
        for (gsize size = 0; g_input_stream_read_all(pipe, block, sizeof block, &size, nullptr, nullptr) && size > 0;) {
            int peak = 0;
            for (const int sample : block)
                peak = std::max(peak, std::abs(sample));
            peak_ = std::max(peak_.load(), peak);
            loud_blocks_ += peak > 100;
            ++blocks_;
        }
    }

    std::atomic<int> blocks_ = 0, loud_blocks_ = 0, peak_ = 0;
    Handle<GSubprocess, g_object_unref> recorder_;
    std::jthread thread_;
};

} // namespace koralu::test
