/*
 * Refuses a press or an activation that comes too soon after the last accepted one, by comparing
 * the clock with a stored moment.
 */
#include "view/access/debounce.h"

namespace koralu {

bool Debounce::accept_press() {
    if (press_wait() > 0ms)
        return false;
    last_press_ = clock_.now();
    return true;
}

bool Debounce::accept_activation(const Target& target) {
    const bool applies = preferences_.access_debounce == PreferencesDebounce::ANY_CELL || target == last_target_;
    if (applies && left_since(last_activation_) > 0ms)
        return false;
    last_activation_ = clock_.now();
    last_target_ = target;
    return true;
}

Duration Debounce::left_since(std::optional<Duration> moment) const {
    if (!moment || preferences_.access_debounce == PreferencesDebounce::NO)
        return 0ms;
    // With a period of 500 ms and a moment at 1000, a call at 1200 finds 300 ms left, and one at
    // 1500 finds none.
    return std::max(*moment + from_seconds(preference_range::DEBOUNCE_TIME.hold(preferences_.access_debounce_time())) -
                        clock_.now(),
                    0ms);
}

} // namespace koralu
