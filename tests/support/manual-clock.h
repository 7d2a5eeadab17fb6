// A clock that moves only when the test moves it.
#pragma once

#include "base/timer.h"

#include <sigc++/sigc++.h>

#include <map>
#include <memory>

namespace koralu::test {

class ManualClock : public Clock {
public:
    Duration now() const override { return now_; }
    // Half a minute past noon when the clock is made, and on with `now`.
    std::chrono::system_clock::time_point wall_time() const override {
        using namespace std::chrono;
        return sys_days{2026y / January / 1} + 12h + 30s + (now_ - START);
    }

    sigc::connection every(Duration interval, const sigc::slot<bool()>& tick) override {
        auto alarm = std::make_unique<Alarm>();
        alarm->interval = std::max(interval, 1ms);
        const sigc::connection connection = alarm->tick.connect(tick);
        alarms_.emplace(now_ + interval, std::move(alarm));
        return connection;
    }

    // Runs each timer that falls due on the way, at its own time.
    void advance(Duration time) {
        const Duration end = now_ + time;
        while (!alarms_.empty() && alarms_.begin()->first <= end) {
            auto due = alarms_.extract(alarms_.begin());
            now_ = std::max(now_, due.key());
            if (auto& alarm = due.mapped(); alarm->tick.emit())
                alarms_.emplace(now_ + alarm->interval, std::move(alarm));
        }
        now_ = end;
    }

private:
    struct Alarm {
        Duration interval;
        sigc::signal<bool()> tick;
    };

    static constexpr Duration START = 1h;
    Duration now_ = START;
    std::multimap<Duration, std::unique_ptr<Alarm>> alarms_;
};

} // namespace koralu::test
