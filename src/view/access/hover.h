// What the pointer or the gaze is on, and the dwell that activates it.
#pragma once

#include "view/access/activator.h"
#include "view/access/dwell.h"

namespace koralu {

class Hover {
public:
    Hover(const Preferences& preferences, const Targets& targets, Activator& activator, Clock& clock);

    // Nothing stands for nowhere. A running dwell stands still as soon as this leaves its target.
    void move_to(std::optional<Point> point);
    // The pointer is steady, so its dwell moves with it at once. The gaze wanders, so its dwell has some grace.
    void dwell_by_pointer();
    void dwell_by_gaze();
    void clear();

    const std::optional<Target>& target() const { return target_; }
    // Meaningful while the progress is above 0.
    const Target& dwell_target() const { return dwell_target_; }
    double dwell_progress() const { return dwell_.progress(); }

    sigc::signal<void()> changed;

private:
    void start_dwell(const Dwell::Timing& timing);

    const Preferences& preferences_;
    const Targets& targets_;
    Activator& activator_;
    std::optional<Target> target_;
    Target dwell_target_;
    Dwell dwell_;
};

} // namespace koralu
