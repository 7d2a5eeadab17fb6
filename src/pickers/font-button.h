// A button that names a font in that font, and opens the font picker.
#pragma once

#include "base/property.h"
#include "pickers/pick-font.h"
#include "ui/look.h"

#include <gtkmm/button.h>

namespace koralu {

class UiFontButton : public UiMeasured<Gtk::Button> {
public:
    UiFontButton();

    Property<FontChoice> font;

protected:
    Size measure() const override { return {30, 30}; }
    void on_clicked() override;
    bool on_draw(const Canvas& cr) override;
};

} // namespace koralu
