// The full-screen window that shows the targets of a calibration, and then its results.
#pragma once

#include "draw/images.h"
#include "gaze/calibration-run.h"

#include <gtkmm/window.h>

namespace koralu {

class Preferences;

// It comes and goes as the run says. Everything that it is given must outlive it.
class DlgGazeCalibration : public Gtk::Window {
public:
    DlgGazeCalibration(Gtk::Window& parent, CalibrationRun& run, const GazeTracker& tracker,
                       const Preferences& preferences);

private:
    bool on_draw(const Canvas& cr) override;
    bool on_key_press_event(GdkEventKey* event) override;
    bool on_button_press_event(GdkEventButton* event) override;
    bool on_delete_event(GdkEventAny* event) override;

    void open();
    void leave();
    void follow_run();
    void draw_target(const Canvas& cr, const CalibrationRun::Target& target) const;
    bool finished() const { return run_.phase() == CalibrationRun::Phase::RESULTS; }
    Rect close_box() const;

    CalibrationRun& run_;
    const GazeTracker& tracker_;
    const Preferences& preferences_;
    const Pixbuf close_icon_ = util_try_data_pixbuf("icons/close_board.png");
    const Glib::RefPtr<Gdk::Cursor> no_pointer_ = Gdk::Cursor::create(get_display(), Gdk::BLANK_CURSOR);
    Pixbuf idle_image_, sample_image_;
};

} // namespace koralu
