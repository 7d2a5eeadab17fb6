// A text in one of the styles of the type scale.
#pragma once

#include "base/property.h"
#include "ui/look.h"

#include <gtkmm/label.h>

namespace koralu {

enum class UiLabelStyle {
    DISPLAY_4,
    DISPLAY_3,
    DISPLAY_2,
    DISPLAY_1,
    HEADLINE,
    TITLE,
    SUBHEAD,
    SUBHEAD_TITLE,
    BODY_HIGHLIGHT,
    BODY_2,
    BODY_1,
    CAPTION
};

// Its text and alignment are those of Gtk::Label. It always takes the room that the text needs.
class UiLabel : public UiMeasured<Gtk::Label> {
public:
    explicit UiLabel(const std::string& text = {}, UiLabelStyle style = UiLabelStyle::BODY_1);

    // Breaks the text into lines as wide as the label, which asks for `width`.
    void wrap(int width);
    // Of the longest line, were it not wrapped.
    int text_width() const;

    Property<Color> color;
    Property<int> font_size;
    Property<std::string> font_family = std::string("Open Sans");
    Property<std::string> font_style;

protected:
    Size measure() const override;
    Gtk::SizeRequestMode get_request_mode_vfunc() const override;
    void get_preferred_height_for_width_vfunc(int width, int& least, int& natural) const override;
    void on_size_allocate(Gtk::Allocation& allocation) override;
    bool on_draw(const Canvas& cr) override;

private:
    Font font() const;
    int height_at(int width) const;

    std::optional<int> wrap_width_;
};

} // namespace koralu
