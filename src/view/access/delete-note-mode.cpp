/*
 * Switches off the cells that show no note and remembers how each cell was, so that end can put it
 * back.
 */
#include "view/access/delete-note-mode.h"

namespace koralu {

void DeleteNoteMode::begin(const Page& page, const Cell& toggle, int n_notes) {
    // A second begin must restore first, or it would save the ghosted values as the former ones.
    end();
    for (const Page::CellPtr& cell : page.cells())
        saved_.push_back({cell, cell->sensitive, cell.get() == &toggle});
    active_ = true;
    update_sensitive_cells(n_notes);
}

void DeleteNoteMode::update_sensitive_cells(int n_notes) {
    for (const auto& [cell, sensitive, is_toggle] : saved_) {
        const bool shows_a_note = cell->content_kind() == ContentKind::NOTES && cell->text_content()->index < n_notes;
        if (!shows_a_note && !is_toggle)
            cell->sensitive = false;
    }
}

void DeleteNoteMode::end() {
    for (const Saved& saved : std::exchange(saved_, {}))
        saved.cell->sensitive = saved.sensitive;
    active_ = false;
}

} // namespace koralu
