// The controls for a number.
#pragma once

#include "base/number-range.h"
#include "ui/look.h"

#include <gtkmm/scale.h>
#include <gtkmm/spinbutton.h>

namespace koralu {

using UiRange = NumberRange;

// Shows its value at the right, with one decimal if the step is a fraction.
class UiHScale : public Gtk::Scale {
public:
    explicit UiHScale(const UiRange& range);

    // Where the knob's centre is, both to the eye and to the pointer.
    double knob_x() const;

protected:
    bool on_draw(const Canvas& cr) override;
};

class UiSpinButton : public Gtk::SpinButton {
public:
    UiSpinButton(double minimum, double maximum)
        : Gtk::SpinButton(Gtk::Adjustment::create(minimum, minimum, maximum)) {}
};

} // namespace koralu
