// Keeps a tremor from counting twice.
#pragma once

#include "base/timer.h"
#include "view/access/targets.h"

namespace koralu {

// Presses and activations have a period each, so that a press never refuses the activation that it causes. What is
// refused does not prolong a period.
class Debounce {
public:
    Debounce(const Preferences& preferences, Clock& clock) : preferences_(preferences), clock_(clock) {}

    bool accept_press();
    bool accept_activation(const Target& target);
    // How long presses will still be refused.
    Duration press_wait() const { return left_since(last_press_); }

private:
    Duration left_since(std::optional<Duration> moment) const;

    const Preferences& preferences_;
    Clock& clock_;
    std::optional<Duration> last_press_;
    std::optional<Duration> last_activation_;
    Target last_target_;
};

} // namespace koralu
