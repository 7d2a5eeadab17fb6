/*
 * Counts ticks on a target until delay and fill have both passed, then stops and calls back.
 */
#include "view/access/dwell.h"

namespace koralu {
namespace {

constexpr Duration TICK = 100ms;

} // namespace

void Dwell::start(const Timing& timing, std::function<bool()> on_target, std::function<void()> done) {
    timing_ = timing;
    elapsed_ = 0ms;
    grace_ = std::min(grace_, timing.grace);
    timer_.every(TICK, [this, on_target = std::move(on_target), done = std::move(done)] {
        if (!on_target()) {
            // With 200 ms of grace, two ticks away are forgiven and the third stops the dwell.
            if (grace_ <= 0ms)
                return stop();
            grace_ -= TICK;
            return;
        }
        grace_ = std::min(grace_ + TICK, timing_.grace);
        elapsed_ += TICK;
        if (elapsed_ < timing_.delay + timing_.fill)
            return changed.emit();
        stop();
        done();
    });
}

void Dwell::stop() {
    timer_.stop();
    elapsed_ = 0ms;
    changed.emit();
}

double Dwell::progress() const {
    // With a delay of 500 ms and a fill of 1000, 800 ms elapsed gives 0.3.
    return running() && elapsed_ > timing_.delay ? 1.0 * (elapsed_ - timing_.delay) / timing_.fill : 0;
}

} // namespace koralu
