// A preview of one cell style, and the controls that edit it.
#pragma once

#include "dialogs/editor/style-controls.h"
#include "model/cell-style.h"

namespace koralu {

class CellStylePanel : public StyleControls<CellStyle> {
public:
    // Fills the column.
    CellStylePanel(Player& player, const UiForm& column, std::shared_ptr<CellStyle> style);

private:
    void add_shape(const UiForm& section);
    void add_outline(const UiForm& section);
    void add_text(const UiForm& section);
    void add_picture(const UiForm& section);
};

} // namespace koralu
