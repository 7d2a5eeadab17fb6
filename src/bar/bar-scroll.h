// How far the bar's row of tokens is scrolled, gliding towards where it should be.
#pragma once

#include "base/property.h"
#include "base/timer.h"

namespace koralu {

class BarScroll {
public:
    explicit BarScroll(Clock& clock) : timer_(clock) {}

    const Property<double>& offset() const { return offset_; }
    double target() const { return target_; }

    void glide_to(double target);
    void jump_to(double target);

private:
    void step();

    Property<double> offset_;
    double target_ = 0;
    Timer timer_;
};

} // namespace koralu
