// A grid of every symbol that a search finds, library by library.
#pragma once

#include "pickers/symbol-cells.h"

namespace koralu {

class UiSymbolTable : public UiSymbolCells {
public:
    explicit UiSymbolTable(const SymbolLibraries& libraries) : libraries_(libraries) {}

    // Keeps the selected index if there is still such a cell, and emits `item_selected`.
    void search(const std::string& text);

    // Null without results. It lasts until the next search.
    const SymbolLibrarySearchResult* get_selected() const;
    // What must be in view for the selected cell to be seen.
    UiShape selected_area() const { return cell_shape(selected_item()).inset(-MARGIN); }

private:
    static constexpr int MARGIN = 5;

    UiShape cell_shape(int index) const override;
    int cell_at(int x, int y) const override;
    int step_of(guint key) const override;
    void draw_cells(const Canvas& cr) const override { draw_results(cr, 0); }
    void draw_focus_frame(const Canvas& cr) const override;

    const SymbolLibraries& libraries_;
};

} // namespace koralu
