#include "view/access/held-keys.h"

namespace koralu {
namespace {

// The longest that desktops let a key wait before it repeats.
constexpr Duration LONGEST_SILENCE = 2100ms;

} // namespace

bool HeldKeys::press(unsigned keycode) {
    const Duration now = clock_.now();
    std::erase_if(last_heard_, [=](const auto& key) { return now - key.second > LONGEST_SILENCE; });
    const bool fresh = last_heard_.empty() && now >= locked_until_;
    last_heard_[keycode] = now;
    return fresh;
}

void HeldKeys::forget() {
    last_heard_.clear();
    locked_until_ = {};
}

} // namespace koralu
