/*
 * Remembers the target under the pointer or the gaze and runs one dwell for it. move_to only
 * records the target, and the running dwell compares it with its own at each tick. A caller
 * therefore moves first and then asks for the dwell.
 */
#include "view/access/hover.h"

namespace koralu {

Hover::Hover(const Preferences& preferences, const Targets& targets, Activator& activator, Clock& clock)
    : preferences_(preferences), targets_(targets), activator_(activator), dwell_(clock) {
    dwell_.changed.connect(changed.make_slot());
}

void Hover::move_to(std::optional<Point> point) {
    const std::optional<Target> target = point ? targets_.at(*point) : std::nullopt;
    if (std::exchange(target_, target) != target)
        changed.emit();
}

void Hover::dwell_by_pointer() {
    // Small movements within one target must not restart its measure.
    if (dwell_.running() && target_ == dwell_target_)
        return;
    dwell_.stop();
    start_dwell({from_seconds(preference_range::DWELL_DELAY.hold(preferences_.mouse_hover_delay())),
                 from_seconds(preference_range::DWELL_TIME.hold(preferences_.mouse_hover_time()))});
}

void Hover::dwell_by_gaze() {
    const Duration delay = from_seconds(preference_range::DWELL_DELAY.hold(preferences_.gaze_hover_delay()));
    // While the outline shows, a gaze resting on the cell just chosen does not begin to choose it
    // again.
    if (!dwell_.running() && !activator_.outlined())
        start_dwell({.delay = delay,
                     .fill = from_seconds(preference_range::DWELL_TIME.hold(preferences_.gaze_hover_time())),
                     .grace = delay});
}

void Hover::clear() {
    // The target goes first, since stopping emits `changed` and listeners would otherwise still
    // see it.
    target_.reset();
    dwell_target_ = {};
    dwell_.stop();
}

void Hover::start_dwell(const Dwell::Timing& timing) {
    if (!target_ || !targets_.can_activate(*target_) || activator_.waits_for_speech())
        return;
    dwell_target_ = *target_;
    dwell_.start(
        timing, [this] { return target_ == dwell_target_ && targets_.can_activate(dwell_target_); },
        [this] { activator_.activate(dwell_target_); });
}

} // namespace koralu
