// The first steps: pictures with a text each, which change by themselves until the user takes over.
#pragma once

#include "base/i18n.h"
#include "base/timer.h"
#include "draw/images.h"

#include <gtkmm/drawingarea.h>

namespace koralu {

class Slideshow : public Gtk::DrawingArea {
public:
    Slideshow(I18nLang language, Clock& clock);

    // Empty during the moment in which a new picture stands alone.
    std::string shown_text() const { return text_delay_.running() ? "" : slides_[index_].text; }

private:
    struct Slide {
        Pixbuf picture;
        std::string text;
    };

    void step(int by);
    void delay_text();
    void hover(int direction);

    bool on_draw(const Canvas& cr) override;
    bool on_motion_notify_event(GdkEventMotion* event) override;
    bool on_leave_notify_event(GdkEventCrossing* event) override;
    bool on_button_press_event(GdkEventButton* event) override;

    std::vector<Slide> slides_;
    int index_ = 0;
    int hovered_ = 0; // The way that a click would step: -1, 0 or 1.
    Timer advance_, text_delay_;
};

} // namespace koralu
