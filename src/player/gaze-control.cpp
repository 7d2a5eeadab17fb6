/*
 * Builds the eye tracker from the preferences, connects it to the gaze input and takes it down
 * again. Each update() goes through stop() first, so changed preferences or another active user
 * take effect with a new manager. The screen is remembered apart from the manager, so it can be
 * set before there is one.
 */
#include "player/gaze-control.h"

#include "config/folders.h"
#include "config/preferences.h"
#include "config/settings.h"
#include "config/users.h"
#include "view/access/gaze-input.h"

namespace koralu {

GazeControl::GazeControl(const Preferences& preferences, const Settings& settings, const Users& users,
                         MakeGazeManager make, GazeInput& input, Clock& clock)
    : preferences_(preferences), settings_(settings), users_(users), make_(std::move(make)), input_(input),
      clock_(clock) {}

void GazeControl::update() {
    // Comes before the check, so that switching gaze access off also ends a running tracker.
    stop();
    if (!preferences_.access_gaze_enabled)
        return;

    manager_ = make_({.model = static_cast<GazeModel>(preferences_.gaze_tracker()),
                      .calib_folder = profile_filename(users_.active_user_name()),
                      .intelligaze_client_id = settings_.intelligaze_client_id});
    manager_->set_screen(screen_);
    manager_->calibration_requested.connect([this] { calibrate(false); });
    calibration_.emplace(*manager_, input_.pause_gaze, clock_);
    input_.set_manager(manager_.get());
    // Announced only now, because whoever follows manager() may call calibration(), which
    // dereferences the optional without a check.
    current_ = manager_.get();
    manager_->start();
}

void GazeControl::calibrate(bool auto_close) {
    if (!available())
        return;
    calibration_->run({.n_points = manager_->family.point_count(to_int(preferences_.gaze_calib_n_points)),
                       .trans_time = std::chrono::seconds(
                           preference_range::CALIBRATION_TIME.hold(preferences_.gaze_calib_trans_time())),
                       .sample_time = std::chrono::seconds(
                           preference_range::CALIBRATION_TIME.hold(preferences_.gaze_calib_sample_time()))},
                      auto_close);
}

void GazeControl::set_screen(const GazeScreen& screen) {
    const GazeScreen before = std::exchange(screen_, screen);
    // Without a manager the screen is only stored, and update() passes it on before the start.
    if (manager_ && (before.index != screen.index || before.pixels != screen.pixels))
        manager_->set_screen(screen);
}

void GazeControl::stop() {
    current_ = nullptr;
    input_.set_manager(nullptr);
    // The calibration was built on the manager, so it has to go first.
    calibration_.reset();
    manager_.reset();
}

} // namespace koralu
