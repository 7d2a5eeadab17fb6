// Check and radio buttons, with a label or as picture tiles.
#pragma once

#include "base/property.h"
#include "ui/look.h"

#include <gtkmm/radiobutton.h>

namespace koralu {

class UiCheckButton : public UiMeasured<Gtk::CheckButton> {
public:
    explicit UiCheckButton(const std::string& label);

protected:
    Size measure() const override;
    bool on_draw(const Canvas& cr) override;
    void on_size_allocate(Gtk::Allocation& allocation) override;
};

class UiRadioButton : public UiMeasured<Gtk::RadioButton> {
public:
    explicit UiRadioButton(const std::string& label);

protected:
    Size measure() const override;
    bool on_draw(const Canvas& cr) override;
    void on_size_allocate(Gtk::Allocation& allocation) override;
};

// A picture in a frame. The button's label, if it has one, is the caption.
template <class Toggle> class UiTile : public UiMeasured<Toggle> {
public:
    explicit UiTile(Pixbuf picture, const std::string& text = {});

    Property<Pixbuf> pixbuf;

protected:
    Size measure() const override;
    bool on_draw(const Canvas& cr) override;
    void on_size_allocate(Gtk::Allocation& allocation) override;
};

using UiCheckButtonImage = UiTile<Gtk::CheckButton>;
using UiRadioButtonImage = UiTile<Gtk::RadioButton>;

} // namespace koralu
