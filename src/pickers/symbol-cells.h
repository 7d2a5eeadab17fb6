// What the symbol strip and the symbol table share: square cells for a search's results, one of them selected.
#pragma once

#include "symbols/symbol-libraries.h"
#include "symbols/symbol-previews.h"
#include "ui/look.h"

#include <gtkmm/drawingarea.h>

namespace koralu {

class UiSymbolCells : public Gtk::DrawingArea {
public:
    int selected_item() const { return selected_; }
    // Ignores an index that has no cell.
    void select_item(int index);

    sigc::signal<void()> item_selected;
    sigc::signal<void()> activated; // By Return or a double click.

protected:
    static constexpr int SIDE = 90;

    UiSymbolCells();

    virtual UiShape cell_shape(int index) const = 0;
    // Any index that has no cell will do for none.
    virtual int cell_at(int x, int y) const = 0;
    // How many cells onward a key leads; 0 if it is not one of the widget's.
    virtual int step_of(guint key) const;
    virtual void draw_cells(const Canvas& cr) const = 0;
    virtual void draw_focus_frame(const Canvas& cr) const = 0;

    // Selects the first cell, without a signal, unless the selection is below `keep_below`.
    void show_results(SymbolResults results, int n_cells, int keep_below);
    void reset_selection();
    const SymbolResults& results() const { return results_; }
    void draw_results(const Canvas& cr, int first_cell) const;

    bool on_draw(const Canvas& cr) override;
    bool on_key_press_event(GdkEventKey* event) override;
    bool on_button_press_event(GdkEventButton* event) override;

private:
    SymbolResults results_;
    int n_cells_ = 0;
    int selected_ = 0;
    SymbolPreviews previews_{{SIDE, SIDE}};
};

} // namespace koralu
