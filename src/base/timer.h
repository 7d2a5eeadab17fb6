// Time, handed in: a clock that tests can replace, and timers that stop when their owner goes.
#pragma once

#include <sigc++/connection.h>

#include <chrono>
#include <functional>

namespace koralu {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

inline Duration from_seconds(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

class Clock {
public:
    virtual ~Clock() = default;

    // The time since some fixed moment. It never goes back.
    virtual Duration now() const = 0;
    // Calls `tick` after each `interval` until it returns false or is disconnected.
    virtual sigc::connection every(Duration interval, const sigc::slot<bool()>& tick) = 0;
    // The time of day, which may jump when the system's clock is set.
    virtual std::chrono::system_clock::time_point wall_time() const { return std::chrono::system_clock::now(); }
};

// From `time` to the start of the next minute of the wall clock: at least a moment, at most a minute.
Duration until_next_minute(std::chrono::system_clock::time_point time);

// Real time, on the main loop.
Clock& main_clock();

// Starting a timer replaces what it was waiting for. An action may restart, stop or destroy its own timer.
class Timer {
public:
    explicit Timer(Clock& clock = main_clock()) : clock_(clock) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void once(Duration delay, std::function<void()> action);
    void every(Duration interval, std::function<void()> action);
    // Runs `action` once, when the main loop has nothing else to do. This does not wait for the clock.
    void when_idle(std::function<void()> action);

    void stop() { connection_.disconnect(); }
    bool running() const { return connection_.connected(); }

private:
    sigc::slot<bool()> one_shot(std::function<void()> action);

    Clock& clock_;
    sigc::connection connection_;
};

} // namespace koralu
