// Switch scanning: a highlight walks over what can be chosen, by itself or at each press, and a press selects.
#pragma once

#include "base/connections.h"
#include "view/access/activator.h"

namespace koralu {

// The scan goes over lines, which are rows or columns, and then over the stops of one line. The bar is a row of its
// own below the last, or the last stop of every column. The stops are worked out at each step, since cells come
// alive and are ghosted while the scan runs.
class Scanner {
public:
    Scanner(const Preferences& preferences, const Property<bool>& speaking, const bool& window_active,
            const Targets& targets, Activator& activator, const Debounce& debounce, Clock& clock);

    // The two switches of manual scanning.
    void scan_next();
    void scan_activate();
    // The one switch of automatic scanning: it selects while the scan runs, and otherwise starts it.
    void scan_sequential();

    // Takes the highlight away. While `playing`, a scan that starts by itself then does.
    void reset(bool playing);
    std::vector<Target> highlighted() const;

    // Neither may end or interrupt the reading of the message.
    sigc::signal<void(const std::string& text)> say_feedback;
    sigc::signal<void(const Path& sound)> play_feedback;
    sigc::signal<void()> changed;

private:
    // Rows and columns are negated where the scan runs backwards, so that it always goes up.
    struct Stop {
        int line;
        int place;
        Target target;
    };

    std::vector<Stop> stops() const;
    bool starts_by_itself() const;
    bool activate_lone_item();
    void step();
    void give_feedback();
    void select(const Target& target);
    void start_by_itself();
    void start_timer();
    void tick();
    void stop();

    const Preferences& preferences_;
    const Property<bool>& speaking_;
    const bool& window_active_;
    const Targets& targets_;
    Activator& activator_;
    const Debounce& debounce_;

    std::optional<int> line_;
    std::optional<int> place_; // Nothing while the whole line is highlighted.
    int cycles_ = 0;
    bool awaits_silence_ = false;
    Timer step_timer_;
    Timer restart_timer_;
    Connections connections_;
};

} // namespace koralu
