// The text that the board's author typed. In play mode a verb is shown conjugated.
#pragma once

#include "model/text-content.h"

namespace koralu {

class TextContentStatic final : public Registered<TextContentStatic, FixedText> {
public:
    static constexpr Type TYPE{"TextContentStatic", ContentKind::STATIC, N_("Fixed text"), "static"};

    void update_content(Player& player, Cell& cell) override;
    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;
};

} // namespace koralu
