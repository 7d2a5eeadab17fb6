// The small floating window that shows the user's pupils and whether the tracker sees them, or else in words what
// gaze control is doing.
#pragma once

#include "config/preference-enums.h"
#include "gaze/manager.h"
#include "ui/look.h"

#include <gtkmm/window.h>

namespace koralu {

// The manager must outlive it.
class WindowGazeState : public Gtk::Window {
public:
    WindowGazeState(Gtk::Window& parent, GazeManager& manager, PreferencesScreenPos corner);

    // Shows it, unless the family's software shows a window of its own in that corner.
    void appear();

    sigc::signal<void()> double_clicked;

private:
    bool on_draw(const Canvas& cr) override;
    bool on_button_press_event(GdkEventButton* event) override;

    void place();
    void update();

    static Font font() { return ui_font(12, "Semibold"); }

    static constexpr int FRAMES_OF_GRACE = 10;
    static constexpr int TEXT_WIDTH = 240; // Wide enough that the longest state needs only a few lines.

    GazeManager& manager_;
    const PreferencesScreenPos corner_;
    int seen_ = FRAMES_OF_GRACE; // Counts down while nobody is there, so that a blink does not flash red.
    Timer countdown_;
};

} // namespace koralu
