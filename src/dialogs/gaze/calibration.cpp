/*
 * Presents a CalibrationRun over the whole monitor of the tracker and lets the user end it. The
 * run is in charge: its `shown` property opens and hides the window, and its other changes redraw
 * the targets. Escape, the close icon and a request to close the window all just call end() on the
 * run, and the window goes when `shown` turns false. Once the results are there, the targets are
 * coloured by result and the close icon appears.
 */
#include "dialogs/gaze/calibration.h"

#include "config/preferences.h"
#include "dialogs/gaze/drawing.h"

#include <gtkmm/accelgroup.h>

namespace koralu {
namespace {

using Phase = CalibrationRun::Phase;

constexpr int CLOSE_MARGIN = 20;
constexpr Color RED{1, 0, 0};

// A missing result counts as no data and is red, a valid one is green, and whatever else was
// measured is yellow.
Color result_color(const std::optional<GazeCalibPointResult>& result) {
    if (!result || result->state == GazeCalibPointState::NO_DATA)
        return RED;
    return result->state == GazeCalibPointState::VALID ? Color{0, 1, 0} : Color{1, 1, 0};
}

} // namespace

DlgGazeCalibration::DlgGazeCalibration(Gtk::Window& parent, CalibrationRun& run, const GazeTracker& tracker,
                                       const Preferences& preferences)
    : run_(run), tracker_(tracker), preferences_(preferences) {
    set_title("Koralu");
    set_decorated(false);
    set_transient_for(parent);
    set_modal();
    add_events(Gdk::KEY_PRESS_MASK | Gdk::BUTTON_PRESS_MASK);

    // Both slots are bound to this window through sigc tracking, so they are cut off when it is
    // destroyed, although the run lives on.
    run.shown.changed.connect(sigc::track_obj([this] { run_.shown ? open() : leave(); }, *this));
    run.changed.connect(sigc::mem_fun(*this, &DlgGazeCalibration::follow_run));
}

void DlgGazeCalibration::open() {
    // Loaded at each opening, so a changed preference counts from the next run. An empty picture
    // makes the target a plain circle of the phase's colour.
    const auto load = [this](const Path& file) {
        return preferences_.gaze_calib_use_target_images ? load_pixbuf(file) : Pixbuf();
    };
    idle_image_ = load(preferences_.gaze_calib_target_img_filename_idle);
    sample_image_ = load(preferences_.gaze_calib_target_img_filename_sample);

    const Rect monitor = gaze_monitor(tracker_);
    // Moved before it goes full screen, since a window manager usually fills the monitor that the
    // window is on.
    move(monitor.x, monitor.y);
    resize(monitor.width, monitor.height);
    set_keep_above(true);
    fullscreen();
    present();
}

// Gaze selects only while the main window has the focus, and a window manager may give it to another or to none.
void DlgGazeCalibration::leave() {
    hide();
    get_transient_for()->present();
}

void DlgGazeCalibration::follow_run() {
    // The run can change before the window was first opened, when there is no GDK window to give a
    // cursor to.
    if (!get_realized())
        return;
    // The pointer is seen during the lead-in and again with the results, where it is needed for
    // the close icon. A null cursor restores the usual one.
    const bool pointer = run_.phase() == Phase::LEAD_IN || finished();
    get_window()->set_cursor(pointer ? Glib::RefPtr<Gdk::Cursor>() : no_pointer_);
    queue_draw();
}

bool DlgGazeCalibration::on_draw(const Canvas& cr) {
    preferences_.gaze_calib_bg_color().opaque().with_factor(finished() ? 2 : 1).set_on(cr);
    cr->paint();
    for (const auto& target : run_.targets())
        draw_target(cr, target);
    if (finished())
        paint_pixbuf(cr, close_icon_, {double(close_box().x), double(close_box().y)});
    return true;
}

void DlgGazeCalibration::draw_target(const Canvas& cr, const CalibrationRun::Target& target) const {
    const bool sampling = run_.phase() == Phase::SAMPLING;
    // The result counts only at the end. Until then the colour depends on the phase alone.
    const Color color = finished() ? result_color(target.result)
                        : sampling ? preferences_.gaze_calib_target_sample_color()
                                   : preferences_.gaze_calib_target_idle_color();
    const int width = get_allocated_width();
    // Positions are shares of the window: 0.25 in a width of 1920 is x = 480. The radius grows
    // with the width too, so a size of 5 gives 5 * 1920 * 0.003 = 28.8.
    draw_calibration_target(
        cr, {target.position.x * width, target.position.y * get_allocated_height()},
        calibration_target_radius(preference_range::CALIBRATION_TARGET_SIZE.hold(preferences_.gaze_calib_target_size()),
                                  width),
        color, sampling ? sample_image_ : idle_image_);
    if (target.result) {
        // The result is in device pixels while Cairo draws here in logical ones. At a scale factor
        // of 2, x = 1000 is drawn at 500.
        const GazePointNorm& looked_at = target.result->mecp;
        fill_circle(cr, {looked_at.x / get_scale_factor(), looked_at.y / get_scale_factor()}, 2, RED);
    }
}

// Measured from the right edge: an icon 32 wide in a window of 1920 starts at 1920 - 32 - 20 =
// 1868. Drawing and clicking both use this box, so they stay in step.
Rect DlgGazeCalibration::close_box() const {
    const Size size = close_icon_ ? size_of(close_icon_) : Size{};
    return {get_allocated_width() - size.width - CLOSE_MARGIN, CLOSE_MARGIN, size.width, size.height};
}

bool DlgGazeCalibration::on_key_press_event(GdkEventKey* event) {
    // Only Escape on its own counts. The mask leaves out locks such as Caps Lock, which therefore
    // do not get in the way.
    if (event->keyval == GDK_KEY_Escape && !(event->state & Gtk::AccelGroup::get_default_mod_mask()))
        run_.end();
    return true;
}

bool DlgGazeCalibration::on_button_press_event(GdkEventButton* event) {
    Rect box = close_box();
    // Its far edges count too.
    ++box.width;
    ++box.height;
    // GDK reports a double click as an event of another type, which is ignored here.
    if (event->type == GDK_BUTTON_PRESS && finished() && box.contains({event->x, event->y}))
        run_.end();
    return true;
}

bool DlgGazeCalibration::on_delete_event(GdkEventAny*) {
    run_.end();
    // True keeps GTK from closing the window by itself, so that hiding it is left to the run.
    return true;
}

} // namespace koralu
