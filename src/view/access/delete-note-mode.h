// The state in which the user picks a note to delete, and every other cell is ghosted.
#pragma once

#include "model/page.h"

namespace koralu {

// A change of page or of mode ends it.
class DeleteNoteMode {
public:
    // `toggle` is the cell that began it. It stays live, as the way out.
    void begin(const Page& page, const Cell& toggle, int n_notes);
    // For when the notes have changed. Does nothing unless the mode is on.
    void update_sensitive_cells(int n_notes);
    // Gives each cell its former sensitivity.
    void end();

    const Property<bool>& active() const { return active_; }

private:
    struct Saved {
        Page::CellPtr cell;
        bool sensitive;
        bool is_toggle;
    };

    Property<bool> active_;
    std::vector<Saved> saved_;
};

} // namespace koralu
