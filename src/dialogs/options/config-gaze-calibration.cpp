/*
 * Lets the user edit the look and timing of a calibration on a private copy of the preferences,
 * with a preview beside the controls. The constructor builds the form, whose controls write to the
 * draft. Changes to a target's file reload its picture, and the preview paints from the draft and
 * the loaded pictures. Only OK hands the draft to keep_preferences(); any other way out drops it
 * with the editor.
 */
#include "dialogs/options/config-gaze-calibration.h"

#include "config/settings.h"
#include "dialogs/gaze/drawing.h"
#include "dialogs/options/controls.h"
#include "dialogs/options/preferences.h"
#include "pickers/color-view.h"
#include "player/gaze-control.h"
#include "player/player.h"
#include "ui/dialog.h"
#include "ui/drawing.h"
#include "ui/file-chooser.h"

namespace koralu {
namespace {

// Must stay where it was built: its targets refer to properties of its own draft, and its
// callbacks hold `this`.
class CalibrationEditor {
public:
    // Needs a gaze manager, which is dereferenced here without a test. The screen's width is read
    // once, for the size of the targets in the preview.
    CalibrationEditor(Player& player, Gtk::Window* parent)
        : player_(player), family_(player.gaze.manager()()->family),
          screen_width_(gaze_monitor(player.gaze.manager()()->tracker()).width),
          dialog_(parent, _("Gaze control calibration")) {
        // A family with a look of its own gets no controls for colours, size or images, only for
        // points and times.
        if (!family_.own_look)
            fill_look(dialog_.content.column(24));
        fill_points(dialog_.content.row(_("Points"), 150));
        add_seconds(dialog_.content, _("Sample time"), draft_.gaze_calib_sample_time,
                    preference_range::CALIBRATION_TIME, 150);
        add_seconds(dialog_.content, _("Transition time"), draft_.gaze_calib_trans_time,
                    preference_range::CALIBRATION_TIME, 150);
        // Changes the draft alone, so Cancel still undoes it.
        dialog_.buttons()
            .raised_button(_("Use defaults"), [this] { draft_.set_gaze_calib_default_values(); })
            .width(130);
        dialog_.cancel_ok(UiDialog::Order::OK_CANCEL);
    }

    void run() {
        if (dialog_.run_ok())
            keep_preferences(player_, &dialog_, draft_);
    }

private:
    // One of the two kinds of target, so that the same code builds the controls for both. The
    // colour and file belong to the draft, while the picture is kept here, loaded, to spare the
    // preview from reading the file at each redraw.
    struct Target {
        const char* label;
        std::string tooltip_end;
        Property<Color>& color;
        Property<Path>& file;
        Property<Pixbuf> picture = {};
    };

    void fill_look(const UiForm& form) {
        // The properties after the painter are those that draw_preview() reads. One that it comes
        // to use later belongs in this list too.
        form.make<UiDrawing>(
            Size{200, 130}, [this](const Canvas& cr, Size size) { draw_preview(cr, size); }, draft_.gaze_calib_bg_color,
            draft_.gaze_calib_target_size, draft_.gaze_calib_use_target_images, idle_.color, idle_.picture,
            sample_.color, sample_.picture);
        const UiForm colors = form.row(30);
        ui_color_view(colors.row(_("Background"), 0), draft_.gaze_calib_bg_color).tooltip(_("Background colour"));
        form.row(_("Target size"), 150).scale(draft_.gaze_calib_target_size, preference_range::CALIBRATION_TARGET_SIZE);
        const UiForm images = form.column();
        images.check(_("Use images"), draft_.gaze_calib_use_target_images);
        const UiForm files = images.row(20).sensitive_when(draft_.gaze_calib_use_target_images);
        form.separator();

        // Pointers, because a list of the targets themselves would hold copies, and the callbacks
        // made below would keep references to those after the loop had ended.
        for (Target* target : {&idle_, &sample_}) {
            const UiForm color = colors.row(target->label, 0);
            color.sensitive_when(ui_is(draft_.gaze_calib_use_target_images, false));
            // TRANSLATORS: Followed by a space and, in parentheses, which of the two targets it is.
            ui_color_view(color, target->color).tooltip(_("Target colour") + target->tooltip_end);
            add_image(files.row(target->label, 0).expand(), *target);
        }
    }

    void add_image(const UiForm& row, Target& target) {
        const auto describe = [](const Path& file) { return describe_file(file, _("No image")); };
        const auto choose = [this] {
            return util_dialog_load_picture(dialog_, player_.settings.fc_guid_open_image,
                                            util_resource_filename("calibration"));
        };
        // TRANSLATORS: Followed by a space and, in parentheses, which of the two targets it is.
        add_path_button(row, target.file, describe, choose).tooltip(_("Target image") + target.tooltip_end);
        ui_follow(
            *row, [&target] { target.picture = load_pixbuf(target.file); }, target.file);
    }

    // A count that this tracker cannot do has its button too, hidden, so that no other seems to be the one stored.
    void fill_points(const UiForm& row) {
        for (const auto& points : enum_rows<PreferencesCalibNPoints>())
            ui_set_shown(*row.radio(points.code, draft_.gaze_calib_n_points, points.value),
                         std::ranges::count(family_.point_counts, to_int(points.value)) > 0);
    }

    // The targets are as large as they will be on the screen.
    void draw_preview(const Canvas& cr, Size size) const {
        const UiShape whole{0, 0, double(size.width), double(size.height)};
        // Without its transparency, so that the dialog's own background does not tint the preview.
        ui_fill(cr, whole, draft_.gaze_calib_bg_color().opaque());
        ui_stroke(cr, whole.inset(0.5), Color::grey(0.3), 2);

        const double radius = calibration_target_radius(draft_.gaze_calib_target_size, screen_width_);
        // In a preview of 200 by 130 the centres are at (66, 65) and (132, 65). An empty Pixbuf is
        // passed while images are turned off, whatever files are chosen.
        for (const auto& [target, across] : {std::pair{&idle_, 0.33}, {&sample_, 0.66}})
            draw_calibration_target(cr, {size.width * across, size.height * 0.5}, radius, target->color,
                                    draft_.gaze_calib_use_target_images ? target->picture() : Pixbuf());
    }

    Player& player_;
    const GazeFamily& family_; // The manager itself may be replaced while the dialog is open.
    const int screen_width_;
    // Members are initialized in the order they stand in: the draft copies from player_, and the
    // targets then bind to the draft, so it must stay between them.
    Preferences draft_ = player_.preferences;
    // TRANSLATORS: In parentheses after "Target colour" or "Target image".
    Target idle_{_("Idle"), string_printf(" (%s)", _("idle")), draft_.gaze_calib_target_idle_color,
                 draft_.gaze_calib_target_img_filename_idle};
    // TRANSLATORS: In parentheses after "Target colour" or "Target image".
    Target sample_{_("Sample"), string_printf(" (%s)", _("sample")), draft_.gaze_calib_target_sample_color,
                   draft_.gaze_calib_target_img_filename_sample};
    // Last, so that it is built when all that its controls refer to exists, and is destroyed
    // before any of it.
    UiDialog dialog_;
};

} // namespace

void dlg_config_gaze_calibration(Player& player, Gtk::Window* parent) {
    CalibrationEditor(player, parent).run();
}

} // namespace koralu
