// The controls that edit one page style.
#pragma once

#include "dialogs/editor/style-controls.h"
#include "model/page-style.h"

namespace koralu {

class PageStylePanel : public StyleControls<PageStyle> {
public:
    // Fills the column.
    PageStylePanel(Player& player, const UiForm& column, std::shared_ptr<PageStyle> style);

private:
    void add_background(const UiForm& section);
    void add_message_bar(const UiForm& section);
    void add_spacing(const UiForm& section);
};

} // namespace koralu
