// The one door through which every access method activates a cell or the bar.
#pragma once

#include "view/access/debounce.h"

namespace koralu {

class Activator {
public:
    static constexpr Duration OUTLINE_TIME = 500ms;

    Activator(const Preferences& preferences, const Property<bool>& speaking, const Targets& targets,
              Debounce& debounce, Clock& clock)
        : preferences_(preferences), speaking_(speaking), targets_(targets), debounce_(debounce), timer_(clock) {}

    // A listener may change the page or the mode, so a caller brings its own state up to date first.
    void activate(const Target& target);
    // For edit mode, where any cell can be opened, even an empty place.
    void activate_unchecked(Target target);

    // The user has asked for nothing to be chosen during speech, and the bar is speaking.
    bool waits_for_speech() const { return speaking_ && preferences_.access_disable_while_speaking; }
    // What was activated a moment ago.
    const std::optional<Target>& outlined() const { return outlined_; }
    void clear_outline();

    // In both modes. The cell stays alive until the listeners return.
    sigc::signal<void(Cell&)> cell_activated;
    sigc::signal<void()> bar_activated;
    sigc::signal<void()> changed;

private:
    const Preferences& preferences_;
    const Property<bool>& speaking_;
    const Targets& targets_;
    Debounce& debounce_;
    std::optional<Target> outlined_;
    Timer timer_;
};

} // namespace koralu
