// A strip that offers pictures while a text is typed: the current one, the best symbols, and a cross for none.
#pragma once

#include "pickers/symbol-cells.h"

namespace koralu {

// Cell 0 is the current picture, the results follow, and a cross ends the row. Without a current picture the cross
// takes its place.
class UiSymbolPicker : public UiSymbolCells {
public:
    explicit UiSymbolPicker(const SymbolLibraries& libraries, int n_visible = 5);

    // A picture is also selected. Neither this nor a search emits `item_selected`.
    void set_current(std::optional<Picture> picture);
    void search(const std::string& text);

    // A symbol is taken into the board that is being edited. Nothing for a cross, or an image that cannot be read.
    std::optional<Picture> get_selected() const;

private:
    UiShape cell_shape(int index) const override;
    int cell_at(int x, int y) const override;
    void draw_cells(const Canvas& cr) const override;
    void draw_focus_frame(const Canvas& cr) const override;
    void draw_cross(const Canvas& cr, int cell) const;

    const SymbolLibraries& libraries_;
    std::optional<Picture> current_;
    ScaledPicture current_preview_;
};

} // namespace koralu
