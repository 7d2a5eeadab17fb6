/*
 * Halves the distance to the target every 100 ms and, once within one pixel, lands on it exactly,
 * which also stops the timer.
 */
#include "bar/bar-scroll.h"

#include <cmath>

namespace koralu {

void BarScroll::glide_to(double target) {
    target_ = target;
    if (target_ != offset_() && !timer_.running())
        timer_.every(100ms, [this] { step(); });
}

void BarScroll::jump_to(double target) {
    timer_.stop();
    target_ = target;
    offset_ = target;
}

void BarScroll::step() {
    if (const double way = target_ - offset_(); std::abs(way) > 1)
        offset_ = offset_() + way / 2;
    else
        jump_to(target_);
}

} // namespace koralu
