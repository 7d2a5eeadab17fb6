// Navigation: a highlight that the user moves over the grid in four directions.
#pragma once

#include "view/access/activator.h"

namespace koralu {

enum class Direction { UP, DOWN, LEFT, RIGHT };

class Navigator {
public:
    Navigator(const Targets& targets, Activator& activator) : targets_(targets), activator_(activator) {}

    void move(Direction direction);
    void activate();
    // Back to the top left corner.
    void reset();

    // Nothing where a file has left a gap in the grid.
    std::optional<Target> highlighted() const;
    Rect box() const;

    sigc::signal<void()> changed;

private:
    bool on_bar() const { return row_ == targets_.page->n_rows(); }
    GridArea area() const;

    const Targets& targets_;
    Activator& activator_;
    int row_ = 0; // One past the last row stands for the bar.
    int col_ = 0;
};

} // namespace koralu
