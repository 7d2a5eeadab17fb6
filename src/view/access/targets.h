// What there is to choose on the shown page, and where it lies.
#pragma once

#include "config/preferences.h"
#include "view/page-layout.h"

namespace koralu {

// A cell, or the message bar.
struct Target {
    Page::CellPtr cell;

    static Target bar() { return {}; }
    bool is_bar() const { return !cell; }
    bool operator==(const Target&) const = default;
};

class Targets {
public:
    Targets(const Preferences& preferences, const Property<bool>& deleting_note)
        : preferences_(preferences), deleting_note_(deleting_note) {}

    // The one test of what is scanned, dwelt on and activated in play mode.
    bool can_activate(const Target& target) const;
    // An empty place is a cell too, but the bar counts only if it can be activated.
    std::optional<Target> at(Point point) const;
    Page::CellPtr cell_at(Point point) const;
    Rect box(const Target& target) const;

    std::shared_ptr<Page> page; // Null until the first one is shown.
    PageLayout layout;

private:
    const Preferences& preferences_;
    const Property<bool>& deleting_note_;
};

} // namespace koralu
