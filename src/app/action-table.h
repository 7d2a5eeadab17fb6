// The one table of the main window's actions.
#pragma once

#include "app/actions.h"

#include <span>

namespace koralu {

struct ActionRow {
    enum Trait {
        EDITING = 1,   // It does nothing in play mode.
        VEILING = 2,   // The page takes no input while it runs.
        IMPORTANT = 4, // Its button stands out.
        ELLIPSIS = 8,  // Its name ends in "...".
        HIDDEN = 16,   // Until whoever handles it shows it.
    };
    struct Keys {
        unsigned key = 0;
        unsigned modifiers = 0;
    };
    struct Button {
        const char* icon = nullptr;
        int x = 0; // From the right edge if negative.
        int y = 0;
    };
    struct MenuItem {
        const char* icon = nullptr;
        int group = 0; // A line is drawn between two groups.
    };

    Actions::Id id;
    const char* name; // Not yet translated. Null for an action that only has keys.
    unsigned traits = 0;
    Keys keys = {};
    Button button = {};
    MenuItem item = {};

    std::string label() const;
    // Such as "Undo resize cell (Ctl+Z)".
    std::string tooltip(const std::optional<std::string>& object = {}) const;
};

// The menu's items are in its order.
std::span<const ActionRow> action_table();
const ActionRow& action_row(Actions::Id id);

} // namespace koralu
