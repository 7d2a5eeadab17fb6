/*
 * Finds an EyeTech device, starts it and calibrates it through the library. Each search ends in
 * choose_device, which keeps the present device while it is listed and otherwise releases it and
 * takes the first. Device number 0 means that none is in use, and the methods test for it before
 * they address a device. During a calibration a timer polls the target being sampled, and
 * check_target turns the outcome into the signals that the manager's user waits for.
 */
#include "gaze/eye-tech/manager.h"

namespace koralu {
namespace {

constexpr int MAX_DEVICES = 100;
constexpr Duration TARGET_POLL_INTERVAL = 100ms;

std::vector<int> list_devices(const QuickLink& library) {
    std::vector<int> devices(MAX_DEVICES);
    int count = MAX_DEVICES;
    const bool listed = library.enumerate(&count, devices.data()) == 0;
    // The count is clamped to the room in the list, and a failed call gives an empty list.
    devices.resize(listed ? std::clamp(count, 0, MAX_DEVICES) : 0);
    return devices;
}

} // namespace

EyeTechManager::EyeTechManager(Driver driver, Clock& clock)
    : GazeManager(GazeModel::EYE_TECH), library_{std::move(driver)}, target_timer_(clock) {
    library_.create_settings(0, &settings_);
    library_.stop_all();
}

void EyeTechManager::open() {
    search_.emplace();
    find_device();
    state = GazeManagerState::RUNNING;
}

void EyeTechManager::close() {
    search_.reset();
    tracker_.stream = false;
    release_device();
}

void EyeTechManager::devices_changed() {
    // The search object is made in open and dropped in close, and find_device uses it unchecked.
    if (state == GazeManagerState::RUNNING)
        find_device();
}

void EyeTechManager::find_device() {
    // A search that is under way may already have looked past the new device.
    search_again_ = search_->running();
    if (search_again_)
        return;
    search_->start([&library = library_](std::stop_token) { return list_devices(library); },
                   [this](const std::vector<int>& devices) {
                       // The repeat starts first, but this list is still used, so a device already
                       // found need not wait for the second search.
                       if (search_again_)
                           find_device();
                       choose_device(devices);
                   });
}

void EyeTechManager::choose_device(const std::vector<int>& devices) {
    if (device_ != 0 && std::ranges::count(devices, device_))
        return;
    release_device();
    if (devices.empty())
        return;

    // The number is set before the next call, which does nothing to the device without it.
    // Settings and the saved calibration go in before the device starts.
    device_ = devices.front();
    set_stream_image(tracker_.stream);
    EyeTechCalibration::apply_file(library_, device_, calib_file());
    if (succeeds(library_.start, device_)) {
        tracker_.start(library_, device_);
        tracker_.state = GazeTrackerState::CONNECTED;
    } else {
        // Forgetting the number lets the next search try the same device again, instead of keeping
        // it as the one in use.
        device_ = 0;
        tracker_.state = GazeTrackerState::CONNECTED_NO_STREAM;
    }
}

void EyeTechManager::release_device() {
    abort_calibration();
    tracker_.stop();
    // The number is cleared in the same step, so a second release does not stop the devices again.
    if (std::exchange(device_, 0) != 0)
        library_.stop_all();
    tracker_.reset(GazeTrackerState::NOT_CONNECTED);
}

void EyeTechManager::set_stream_image(bool on) {
    // The wish is kept even without a device, and choose_device applies it to the next one.
    tracker_.stream = on;
    if (device_ == 0)
        return;
    library_.set_value(settings_, "DeviceDownsampleScaleFactor", on ? 5 : 0);
    library_.import_device_settings(device_, settings_);
    library_.import_settings(settings_);
}

void EyeTechManager::configure_calibration(const GazeCalibPlan& plan) {
    GazeManager::configure_calibration(plan);
    abort_calibration();
    if (device_ != 0)
        calibration_.emplace(library_, device_, family.point_count(plan.n_points));
}

std::vector<Point> EyeTechManager::calib_points() const {
    return calibration_ ? calibration_->points() : std::vector<Point>();
}

void EyeTechManager::start_calibration(bool) {
    calibration_start.emit();
}

// The library knows where its targets are, and times the sampling itself.
void EyeTechManager::start_calib_point(int index, Point) {
    if (!calibration_ || target_timer_.running() || !calibration_->start_sampling(index, plan().sample_time))
        return calibration_error.emit();
    // Polling begins before the signal, so that a listener that aborts from inside it finds the
    // timer to stop.
    target_timer_.every(TARGET_POLL_INTERVAL, [this, index] { check_target(index); });
    calibration_point_start.emit();
}

void EyeTechManager::check_target(int index) {
    // Any other status ends the polling, a failure too; such a target counts as finished and shows
    // up in the results without being valid.
    if (calibration_->status(index) == QuickLink::SAMPLING)
        return;
    target_timer_.stop();
    // The last index completes the calibration, so the targets have to be taken in order. The
    // score is read before the calibration is cancelled or finalized.
    if (index + 1 == std::ssize(calibration_->points())) {
        tracker_.calib_result = calibration_->score(tracker_.screen_size);
        // Where no target saw the user, the results say so and the former calibration stays.
        if (!tracker_.calib_result.result)
            calibration_->cancel();
        else if (!calibration_->apply_and_save(calib_file()))
            return calibration_error.emit();
        // Dropped before the signal, so that a later abort does not cancel a calibration that the
        // device has taken.
        calibration_.reset();
    }
    calibration_point_end.emit();
}

void EyeTechManager::abort_calibration() {
    target_timer_.stop();
    if (calibration_)
        calibration_->cancel();
    calibration_.reset();
}

} // namespace koralu
