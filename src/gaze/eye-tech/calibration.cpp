/*
 * Carries one calibration through the QuickLink functions, under the number that the library gave
 * it. The constructor creates it and fetches the targets, each target is then sampled and polled
 * by its index, and at the end the calibration is scored and either applied or cancelled. If the
 * setup fails there are no targets, and start_sampling refuses every index.
 */
#include "gaze/eye-tech/calibration.h"

#include "base/paths.h"

namespace koralu {

void EyeTechCalibration::apply_file(const QuickLink& library, int device, const Path& file) {
    int id = 0;
    if (succeeds(library.create_calibration, 0, &id) && succeeds(library.load, file.c_str(), &id))
        succeeds(library.apply_calibration, device, id);
}

EyeTechCalibration::EyeTechCalibration(const QuickLink& library, int device, int n_points)
    : library_(library), device_(device), targets_(n_points) {
    const int type = n_points == 5 ? 0 : n_points == 16 ? 2 : 1;
    int count = n_points;
    // The list has its full size before the library writes into it, and the count tells how much
    // room there is.
    const bool made = succeeds(library.create_calibration, 0, &id_) &&
                      succeeds(library.initialize, device, id_, type) &&
                      succeeds(library.get_targets, id_, &count, targets_.data());
    // A larger count from the library cannot stretch the list past what was asked for.
    targets_.resize(made ? std::clamp(count, 0, n_points) : 0);
}

std::vector<Point> EyeTechCalibration::points() const {
    std::vector<Point> points;
    for (const auto& target : targets_)
        points.push_back({target.x * 0.01, target.y * 0.01});
    return points;
}

bool EyeTechCalibration::start_sampling(int index, Duration time) {
    return index >= 0 && index < std::ssize(targets_) &&
           succeeds(library_.calibrate, id_, targets_[index].id, static_cast<int>(time.count()), false);
}

// The index is not checked, so it must be that of an existing target. The -1 differs from both
// SAMPLED and SAMPLING.
int EyeTechCalibration::status(int index) const {
    int status = 0;
    return succeeds(library_.get_status, id_, targets_[index].id, &status) ? status : -1;
}

void EyeTechCalibration::cancel() {
    library_.cancel(id_);
}

GazeCalibResult EyeTechCalibration::score(Size screen) const {
    const auto to_pixels = [screen](double x, double y) {
        return GazePointNorm{screen.width * x / 100, screen.height * y / 100, false};
    };
    GazeCalibResult scores;
    for (int index = 0; const auto& target : targets_) {
        GazeCalibPointResult& point = scores.calibpoints.emplace_back();
        QuickLink::Score left{}, right{};
        // An unsampled target keeps zero offsets, so its measured point falls on the target
        // itself. For a target at 50 percent with eyes off by 2 and 4, the measured point is at
        // 53, or pixel 530 of 1000.
        if (status(index++) == QuickLink::SAMPLED) {
            library_.get_scoring(id_, target.id, 0, &left);
            library_.get_scoring(id_, target.id, 1, &right);
            point.state = GazeCalibPointState::VALID;
            scores.result = true;
        }
        point.cp = to_pixels(target.x, target.y);
        point.mecp = to_pixels(target.x + (left.x + right.x) / 2, target.y + (left.y + right.y) / 2);
    }
    return scores;
}

bool EyeTechCalibration::apply_and_save(const Path& file) {
    if (!succeeds(library_.finalize, id_) || !succeeds(library_.apply_calibration, device_, id_))
        return false;
    // The library writes in place, and could leave half a file.
    const Path draft = util_make_app_temp_filename();
    // A failed save is only logged: the device already has the calibration, so the result is still
    // true.
    if (!succeeds(library_.save, draft.c_str(), id_) || !make_folder(file.parent_path()) ||
        !util_copy_file(draft, file))
        g_warning("Could not save the calibration as %s", file.c_str());
    remove_path(draft);
    return true;
}

} // namespace koralu
