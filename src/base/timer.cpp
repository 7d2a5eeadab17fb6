#include "base/timer.h"

#include <glibmm/main.h>

namespace koralu {
namespace {

class MainClock : public Clock {
public:
    Duration now() const override { return Duration(g_get_monotonic_time() / 1000); }

    sigc::connection every(Duration interval, const sigc::slot<bool()>& tick) override {
        return Glib::signal_timeout().connect(tick, std::max(interval, 0ms).count());
    }
};

} // namespace

Clock& main_clock() {
    static MainClock clock;
    return clock;
}

Duration until_next_minute(std::chrono::system_clock::time_point time) {
    // A little past the turn, so that a timer that fires a shade early still finds the new minute.
    constexpr Duration MARGIN = 20ms;
    const auto into_minute = std::chrono::duration_cast<Duration>(time.time_since_epoch()) % 1min;
    return 1min - into_minute + MARGIN;
}

void Timer::once(Duration delay, std::function<void()> action) {
    stop();
    connection_ = clock_.every(delay, one_shot(std::move(action)));
}

void Timer::every(Duration interval, std::function<void()> action) {
    stop();
    connection_ = clock_.every(interval, [action = std::move(action)] {
        // The copy keeps what the action captured alive if the action stops the timer.
        std::function<void()>{action}();
        return true;
    });
}

void Timer::when_idle(std::function<void()> action) {
    stop();
    connection_ = Glib::signal_idle().connect(one_shot(std::move(action)));
}

sigc::slot<bool()> Timer::one_shot(std::function<void()> action) {
    return [this, action = std::move(action)] {
        const auto last = action;
        stop();
        last();
        return false;
    };
}

} // namespace koralu
