/*
 * Shows live what the gaze tracker sees and offers to calibrate it. A timer copies the tracker's
 * state into properties and a fading colour and asks for a redraw, and the drawing functions paint
 * from these and from the latest frame. The view shows either the camera's video with crosses on
 * the eyes or a coloured glow with pupils. Gaze selection is paused and the image stream is on
 * while the dialog runs. Both are undone before a calibration starts, and the dialog also ends
 * when the manager is replaced.
 */
#include "dialogs/gaze/state-dialog.h"

#include "dialogs/gaze/drawing.h"
#include "dialogs/options/config-gaze-calibration.h"
#include "draw/shapes.h"
#include "player/gaze-control.h"
#include "player/modes.h"
#include "player/player.h"
#include "ui/dialog.h"
#include "ui/drawing.h"
#include "ui/window.h"
#include "view/access/access.h"

#include <gtkmm/switch.h>

namespace koralu {
namespace {

constexpr Size VIEW{480, 300}, GAUGE{55, 300};
constexpr int CALIBRATE = 1;

// Grey without a connection, the lost colour when nobody is there, the seen colour when the gaze
// is followed, and a yellowish green when someone is there but the gaze is not.
Color glow_color(const GazeTracker& tracker) {
    if (tracker.state != GazeTrackerState::CONNECTED)
        return Color::grey(0.5);
    if (!tracker.frame.tracking_presence)
        return GAZE_COLOR_LOST;
    return tracker.frame.tracking_gaze ? GAZE_COLOR_SEEN : Color{0.7, 1.0, 0.1};
}

// Each channel moves by at most 0.05 and stops at its target. From 0.2 to 1.0 takes about 16
// steps, or roughly half a second at 30 ms each.
Color fade_step(Color color, const Color& target) {
    for (const auto part : {&Color::r, &Color::g, &Color::b})
        color.*part += std::clamp(target.*part - color.*part, -0.05, 0.05);
    return color;
}

void draw_glow(const Canvas& cr, const Color& color) {
    constexpr double RADIUS = VIEW.width / 2.0;
    const auto glow = Cairo::RadialGradient::create(RADIUS, RADIUS, 0, RADIUS, RADIUS, RADIUS);
    glow->add_color_stop_rgba(0, color.r, color.g, color.b, 0.8);
    glow->add_color_stop_rgba(1, color.r, color.g, color.b, 0);
    const auto saved = save_canvas(cr);
    // The gradient is a circle of radius 240 around (240, 240). Squeezing the height by 300 / 480
    // = 0.625 makes it an ellipse that just fills the view.
    cr->scale(1, double(VIEW.height) / VIEW.width);
    cr->set_source(glow);
    cr->paint();
}

void draw_pupil(const Canvas& cr, const Pupil& pupil) {
    const auto saved = save_canvas(cr);
    cr->translate(pupil.centre.x, pupil.centre.y);
    // Makes the disc an ellipse: a pupil of size 20 reaches 10 to each side and 8 up and down.
    cr->scale(0.5, 0.4);
    fill_circle(cr, {}, pupil.size, {0.9, 1.0, 0.8});
}

void draw_cross(const Canvas& cr, Point at) {
    constexpr Color COLOR{0.5, 1.0, 0.0};
    ui_line(cr, {at.x - 20, at.y}, {at.x + 20, at.y}, COLOR);
    ui_line(cr, {at.x, at.y - 20}, {at.x, at.y + 20}, COLOR);
}

// Gives the place that the image takes.
Rect draw_video(const Canvas& cr, const Image& image, bool mirrored) {
    const Rect place = util_get_scale_size(VIEW, false, {image->get_width(), image->get_height()});
    const double scale = double(place.width) / image->get_width();
    const auto saved = save_canvas(cr);
    // To mirror, the origin goes to the right edge and x runs to the left. With a place from 0 to
    // 400, the first column of the image lands at 400 and the last near 0.
    cr->translate(place.x + (mirrored ? place.width : 0), place.y);
    cr->scale(mirrored ? -scale : scale, scale);
    cr->set_source(image, 0, 0);
    cr->paint();
    return place;
}

void draw_distance(const Canvas& cr, const GazeFrame& frame) {
    // A distance of 1 is at y = 30, 0 at 162 and -1 at 294, which are the top, the middle and the
    // bottom of the bar drawn below. Values beyond that stay at the ends.
    const auto y_of = [](double distance) { return (1 - std::clamp(distance, -1.0, 1.0)) * 132 + 30; };
    const Pixbuf user = ui_icon("gaze_user");
    const double side = user ? user->get_width() : 0;
    paint_pixbuf(cr, ui_icon("gaze_screen"), {4 + (24 - side) / 2, 0});

    const auto gradient = Cairo::LinearGradient::create(0, 0, 0, GAUGE.height);
    for (const auto& [at, color] : {std::pair{0.0, GAZE_COLOR_LOST}, {0.5, GAZE_COLOR_SEEN}, {1.0, GAZE_COLOR_LOST}})
        gradient->add_color_stop_rgb(at, color.r, color.g, color.b);
    util_draw_round_rect(cr, 4, 30, 24, 264, 12);
    cr->set_source(gradient);
    cr->fill();

    cr->set_line_cap(Cairo::LINE_CAP_ROUND);
    // The two marks lie at y = 148.8 and 175.2, a little above and below the middle, and enclose
    // the best distance.
    for (const double best : {0.1, -0.1})
        ui_line(cr, {7, y_of(best)}, {25, y_of(best)}, {0.8, 1.0, 0.6}, 2);
    // Without an eye in the frame there is no distance to show, so only the bar and its marks
    // remain.
    if (frame.sees_an_eye()) {
        const double y = y_of(frame.distance);
        ui_line(cr, {2, y}, {30, y}, Color::grey(0.5), 3);
        paint_pixbuf(cr, user, {GAUGE.width - side, y - side / 2});
    }
}

class DlgGazeState {
public:
    explicit DlgGazeState(Player& player)
        : player_(player), manager_(*player.gaze.manager()()), dialog_(&player.window, _("Gaze control")) {
        const UiForm views = dialog_.content.row(0);
        // Without video the switch is never put into the dialog and stays off, so the view keeps
        // to the glow.
        if (manager_.family.video) {
            views.make<UiDrawing>(GAUGE, [this](const Canvas& cr, Size) { draw_distance(cr, tracker().frame); })
                .margins({.left = 10, .right = 10});
            const UiForm video = dialog_.content.row();
            video.add(video_).at_end();
            video.label(i18n_with_colon(_("Video"))).at_end();
        }
        views.make<UiDrawing>(VIEW, [this](const Canvas& cr, Size) { draw_view(cr); });

        const UiForm buttons = dialog_.content.row().margins({.top = 5});
        // Only answers the dialog. The calibration itself starts in run(), after the dialog has
        // let go of the manager.
        buttons.raised_button(_("Calibrate"), [this] { dialog_.response(CALIBRATE); })
            .size(-1, 40)
            .expand()
            .sensitive_when(ready_);
        // The settings are the carer's, as everything beyond play mode is. Calibrating stays open to the user.
        buttons.image_button("edit", _("Edit calibration"), [this] {
            if (player_.modes.unlock({_("Enter password to edit the calibration settings"), &dialog_}))
                dlg_config_gaze_calibration(player_, &dialog_);
        });
        if (manager_.family.verdict)
            dialog_.content.row(_("Calibration state"), 0).live_label(verdict_);

        // The pictures follow the tracker at the pace of the fade, however many frames it sends.
        timer_.every(30ms, [this, views] {
            follow_tracker();
            views->queue_draw();
        });
        // Done once before the first tick, so that the button and the verdict are right from the
        // start.
        follow_tracker();
        // The response makes dialog_.run() return, and letting go right here means that the old
        // manager is not used after this signal.
        connections_ += player.gaze.manager().changed.connect([this] {
            dialog_.response(UiDialog::CANCEL);
            let_go();
        });
    }

    // The order of the clean-up matters: the stream and the timer stop first, then gaze is allowed
    // to select again, and a calibration comes last.
    void run() {
        Property<bool>& pause_gaze = player_.access.gaze.pause_gaze;
        pause_gaze = true;
        manager_.set_stream_image(true);
        const int response = dialog_.run();
        let_go();
        pause_gaze = false;
        // Gaze selects only while the main window has the focus.
        player_.window.present();
        // Goes through the player and not through manager_, which is not to be touched after
        // let_go().
        if (response == CALIBRATE)
            player_.gaze.calibrate(false);
    }

private:
    const GazeTracker& tracker() { return manager_.tracker(); }

    void follow_tracker() {
        ready_ = manager_.ready();
        verdict_ = tracker().calib_result.result ? _("Good") : _("Bad");
        glow_ = fade_step(glow_, glow_color(tracker()));
    }

    // Afterwards nothing touches the manager, which may be about to go.
    void let_go() {
        // The running timer tells whether this was done before. When the manager has changed,
        // run() comes here a second time and must not reach the old one.
        if (!timer_.running())
            return;
        // The tick reads the tracker through the manager, so it ends first. Hiding the dialog then
        // puts an end to the drawing, which reads it too.
        timer_.stop();
        manager_.set_stream_image(false);
        dialog_.hide();
    }

    void draw_view(const Canvas& cr) {
        Color::grey(0.2).set_on(cr);
        cr->paint();
        // The switch alone is not enough: until the first image has come, the glow stays.
        const bool video = video_.get_active() && tracker().stream_image;
        Rect area{0, 0, VIEW.width, VIEW.height};
        // The area shrinks to the place of the image, so that the crosses fall on the eyes in the
        // picture and not beside them when it does not fill the view.
        if (video)
            area = draw_video(cr, tracker().stream_image, manager_.family.mirrored_video);
        else
            draw_glow(cr, glow_);

        // The text takes the place of the pupils and is centred in the whole view, even where the
        // video is narrower.
        if (!ready_)
            return draw_state_text(cr, manager_.state_string(), {0, 0, VIEW.width, VIEW.height},
                                   ui_font(14, "Semibold"));
        for (const Pupil& pupil : pupils_in(area, tracker().frame))
            video ? draw_cross(cr, pupil.centre) : draw_pupil(cr, pupil);
    }

    Player& player_;
    GazeManager& manager_;
    // Both properties stand before dialog_ and so outlive the widgets that follow them.
    Property<bool> ready_;
    Property<std::string> verdict_;
    Color glow_;
    UiDialog dialog_;
    Gtk::Switch video_;
    // Declared after dialog_ and so destroyed before it, which keeps a tick from reaching a dialog
    // that is gone.
    Timer timer_{player_.clock};
    Connections connections_;
};

} // namespace

// Does nothing without gaze control. Otherwise the dialog object lives just as long as its run()
// takes.
void dlg_gaze_state(Player& player) {
    if (player.gaze.available())
        DlgGazeState(player).run();
}

} // namespace koralu
