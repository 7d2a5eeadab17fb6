// Choosing by staying: after a delay a measure fills, and when it is full the choice is made.
#pragma once

#include "base/timer.h"

#include <sigc++/signal.h>

namespace koralu {

class Dwell {
public:
    struct Timing {
        Duration delay;
        Duration fill;
        // Time on the target earns as much time away from it, up to this. The measure stands still meanwhile.
        Duration grace{};
    };

    explicit Dwell(Clock& clock) : timer_(clock) {}

    // `on_target` is asked at each tick. The dwell has stopped by the time `done` is called.
    void start(const Timing& timing, std::function<bool()> on_target, std::function<void()> done);
    void stop();

    bool running() const { return timer_.running(); }
    // Below 1, and 0 during the delay.
    double progress() const;

    sigc::signal<void()> changed;

private:
    Timing timing_{};
    Duration elapsed_{};
    Duration grace_{}; // It is carried from one dwell to the next.
    Timer timer_;
};

} // namespace koralu
