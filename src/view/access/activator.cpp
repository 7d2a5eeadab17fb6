#include "view/access/activator.h"

namespace koralu {

void Activator::activate(const Target& target) {
    if (targets_.can_activate(target))
        activate_unchecked(target);
}

// A copy, since the handlers of `changed` may clear the outline that the caller passed.
void Activator::activate_unchecked(Target target) { // NOLINT(performance-unnecessary-value-param)
    if (waits_for_speech() || !debounce_.accept_activation(target))
        return;
    outlined_ = target;
    timer_.once(OUTLINE_TIME, [this] { clear_outline(); });
    changed.emit();
    if (target.is_bar())
        bar_activated.emit();
    else
        cell_activated.emit(*target.cell);
}

void Activator::clear_outline() {
    timer_.stop();
    outlined_.reset();
    changed.emit();
}

} // namespace koralu
