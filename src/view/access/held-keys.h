// Tells a new key press from the repeats of a key that is held down.
#pragma once

#include "base/timer.h"

#include <map>

namespace koralu {

// A release can be lost, to a dialog or to an insensitive window. A key that is really held keeps repeating, so one
// that has fallen silent is taken to be up.
class HeldKeys {
public:
    explicit HeldKeys(Clock& clock) : clock_(clock) {}

    // False for a repeat, while another key is down, and during the lock.
    bool press(unsigned keycode);
    void release(unsigned keycode) { last_heard_.erase(keycode); }

    // So that the key that began play mode does not act in it.
    void lock_briefly() { locked_until_ = clock_.now() + 500ms; }
    // For when the focus comes back. It ends the lock too.
    void forget();

private:
    Clock& clock_;
    std::map<unsigned, Duration> last_heard_;
    Duration locked_until_{};
};

} // namespace koralu
