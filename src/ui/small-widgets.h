// Indicators, frames and rules.
#pragma once

#include "base/property.h"
#include "base/timer.h"
#include "ui/look.h"

#include <gtkmm/drawingarea.h>
#include <gtkmm/frame.h>
#include <gtkmm/progressbar.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/separator.h>

namespace koralu {

// A picture that turns while work is under way.
class UiRotatingImage : public Gtk::DrawingArea {
public:
    explicit UiRotatingImage(Duration interval = 100ms);

    void set_pixbuf(Pixbuf pixbuf);

    // A change starts or stops the timer. While it is false the picture is drawn upright, whatever
    // `angle_` holds.
    Property<bool> rotating = false;
    // Read at each tick, so a new value counts from the next one. With 0.5 every 100 ms, a turn
    // takes about 1.3 seconds.
    Property<double> step = 0.5; // In radians.

protected:
    bool on_draw(const Canvas& cr) override;

private:
    Pixbuf pixbuf_;
    // Outlives a stop, so the next start turns on from here.
    double angle_ = 0;
    Timer timer_;
};

class UiProgressBar : public UiMeasured<Gtk::ProgressBar> {
public:
    UiProgressBar();

protected:
    Size measure() const override { return {20, 4}; }
    bool on_draw(const Canvas& cr) override;
};

class UiFrame : public Gtk::Frame {
public:
    UiFrame() = default;

protected:
    void on_size_allocate(Gtk::Allocation& allocation) override;
    // Replaces GTK's drawing of the frame, so it must pass the draw on to the child itself.
    bool on_draw(const Canvas& cr) override;
};

class UiHSeparator : public UiMeasured<Gtk::Separator> {
protected:
    Size measure() const override { return {1, 2}; }
    bool on_draw(const Canvas& cr) override;
};

class UiScrolledWindow : public Gtk::ScrolledWindow {
public:
    UiScrolledWindow();

protected:
    bool on_draw(const Canvas& cr) override;
};

} // namespace koralu
