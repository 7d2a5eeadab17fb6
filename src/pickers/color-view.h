// A button that shows a colour, and opens the colour picker.
#pragma once

#include "pickers/pick-color.h"
#include "ui/form.h"

namespace koralu {

class UiColorView : public UiMeasured<Gtk::Button> {
public:
    explicit UiColorView(const ColorOptions& options = {});

    Property<Swatch> swatch = Swatch{Color::rgb(0xFF0000)};
    // As a frame round a light centre, which suits the colour of an outline.
    bool draw_as_border = false;

protected:
    Size measure() const override { return {30, 30}; }
    void on_clicked() override;
    bool on_draw(const Canvas& cr) override;

private:
    ColorOptions options_;
};

// Adds one to the form, bound to a plain colour.
UiItem<UiColorView> ui_color_view(const UiForm& form, Property<Color>& color);

} // namespace koralu
