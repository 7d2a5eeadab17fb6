// The push buttons. A width is the least that a button takes; -1 leaves it to the label.
#pragma once

#include "base/property.h"
#include "ui/look.h"

#include <gtkmm/button.h>

namespace koralu {

// What the flat and the raised button share: a centred label in capitals.
class UiCapitalsButton : public UiMeasured<Gtk::Button> {
public:
    void set_label(const std::string& label);
    // The letter after the underline is drawn underlined, and with Alt it clicks the button.
    void set_label_with_mnemonic(const std::string& label);

protected:
    UiCapitalsButton(const std::string& label, int width);
    Size measure() const override;
    void draw_label(const Canvas& cr, const Color& color) const;

private:
    struct Shown {
        std::string text;
        std::size_t key_at = 0, key_length = 0; // Of the underlined letter, in bytes; no length for none.
    };
    Shown shown() const;

    Font font_ = ui_font(13, "Semibold");
};

class UiFlatButton : public UiCapitalsButton {
public:
    explicit UiFlatButton(const std::string& label, int width = -1) : UiCapitalsButton(label, width) {}

protected:
    bool on_draw(const Canvas& cr) override;
};

class UiRaisedButton : public UiCapitalsButton {
public:
    explicit UiRaisedButton(const std::string& label, int width = -1);

    Property<bool> use_primary_color = false;

protected:
    void on_size_allocate(Gtk::Allocation& allocation) override;
    bool on_draw(const Canvas& cr) override;

private:
    Color body_color() const;

    Image shadow_;
};

class UiImageButton : public UiMeasured<Gtk::Button> {
public:
    // It asks for the size of this first picture, which may be null.
    explicit UiImageButton(Pixbuf pixbuf);

    void set_pixbuf(Pixbuf pixbuf);

protected:
    Size measure() const override { return {}; }
    bool on_draw(const Canvas& cr) override;

private:
    Pixbuf pixbuf_;
};

// Looks like a link.
class UiLabelButton : public UiMeasured<Gtk::Button> {
public:
    explicit UiLabelButton(const std::string& label, int width = -1);

    Property<Color> color = UI_COLOR_ACCENT_DARK;
    Property<std::string> font_style = std::string("Semibold");

protected:
    Size measure() const override;
    bool on_draw(const Canvas& cr) override;
};

} // namespace koralu
