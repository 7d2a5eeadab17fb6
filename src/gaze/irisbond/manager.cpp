/*
 * Drives an Irisbond library and brings its callbacks to the one manager that listens. Samples and
 * images go straight to the tracker on the library's threads, while the button and the end of a
 * calibration are posted to the main thread. A flag makes sure that a calibration ends once,
 * however many ways report it.
 */
#include "gaze/irisbond/manager.h"

namespace koralu {
namespace {

// A callback holds the lock while it uses the manager, so one that comes late finds none instead of a dead one.
std::mutex listener_mutex;
IrisbondManager* listener = nullptr;

// Waits for a callback that is using the manager, so once this returns with null, none uses it any
// more.
void set_listener(IrisbondManager* manager) {
    const std::lock_guard lock(listener_mutex);
    listener = manager;
}

// The action runs under the lock, so it should be short and must not call set_listener(), which
// would lock the same mutex again.
void with_listener(const auto& action) {
    const std::lock_guard lock(listener_mutex);
    if (listener)
        action(*listener);
}

// A result without a name, such as 1, counts as not connected.
GazeTrackerState state_after_start(int result) {
    switch (result) {
    case IrisbondSdk::STARTED: return GazeTrackerState::CONNECTED;
    case IrisbondSdk::CAMERA_IN_USE: return GazeTrackerState::CAMERA_IN_USE;
    case IrisbondSdk::CAMERA_ERROR: return GazeTrackerState::CAMERA_ERROR;
    case IrisbondSdk::DEVICE_ERROR: return GazeTrackerState::GENERIC_ERROR;
    default: return GazeTrackerState::NOT_CONNECTED;
    }
}

} // namespace

IrisbondManager::IrisbondManager(GazeModel model, Driver driver) : GazeManager(model), sdk_{std::move(driver)} {
    // An earlier run may have left the camera on.
    sdk_.stop();
}

void IrisbondManager::open() {
    // Calibrations use this job without a check. They start only when ready(), so it has to exist
    // before the state can say so.
    waiting_.emplace();
    const int result = sdk_.start();
    if (result == IrisbondSdk::STARTED)
        register_callbacks();
    // Also set when the start failed, so that state_string() describes the tracker's error and
    // stop() still calls close().
    state = GazeManagerState::RUNNING;
    tracker_.state = state_after_start(result);
}

void IrisbondManager::close() {
    // Cutting off the callbacks first keeps new posts out of the mailbox before it is discarded.
    // The abort comes before waiting_ is reset, because it cancels that job.
    set_listener(nullptr);
    abort_calibration();
    sdk_.stop();
    waiting_.reset();
    mailbox_.discard();
    tracker_.reset(GazeTrackerState::NOT_CONNECTED);
}

void IrisbondManager::register_callbacks() {
    // Comes before the callbacks are set, so that the very first one already finds the manager.
    set_listener(this);
    sdk_.on_data([](std::int64_t, float x, float y, float, float, int width, int height, bool left_detected,
                    bool right_detected, int image_width, int, float left_x, float left_y, float left_size,
                    float right_x, float right_y, float right_size, float distance) {
        with_listener([&](IrisbondManager& self) {
            self.tracker_.take_data({x, y}, {width, height}, {left_detected, {left_x, left_y}, left_size},
                                    {right_detected, {right_x, right_y}, right_size}, image_width, distance);
        });
    });
    sdk_.on_image([](const unsigned char* grey, int height, int width, int, std::int64_t) {
        with_listener([&](IrisbondManager& self) { self.tracker_.publish_image(grey, {width, height}); });
    });
    sdk_.on_button([] {
        with_listener(
            [](IrisbondManager& self) { self.mailbox_.post([&self] { self.calibration_requested.emit(); }); });
    });

    // Being static, it can be used in the callback below without a capture, and a lambda with a
    // capture would not convert to the library's plain function pointer.
    static constexpr auto ended = [] {
        with_listener([](IrisbondManager& self) { self.mailbox_.post([&self] { self.finish_calibration(); }); });
    };
    sdk_.on_results([](double, double, double, double, double, double, bool) { ended(); });
    sdk_.on_cancelled(ended);
}

void IrisbondManager::start_calibration(bool show_results) {
    if (!ready() || !sdk_.start_calibration)
        return calibration_error.emit();
    using Seconds = std::chrono::duration<double>;
    calibrating_ = true;
    // The library takes seconds as fractions, so 1500 ms is passed as 1.5.
    sdk_.set_times(Seconds(plan().trans_time).count(), Seconds(plan().sample_time).count());
    sdk_.show_calibration(true);
    sdk_.show_point_errors(false);
    sdk_.show_results(show_results);
    sdk_.start_calibration(plan().n_points);
    // The wait runs in the background to keep the main thread free, and holds its own copy of the
    // function instead of the manager.
    if (sdk_.wait_for_calibration)
        waiting_->start(
            [wait = sdk_.wait_for_calibration](const std::stop_token&) {
                wait(true);
                return true;
            },
            [this](bool) { finish_calibration(); });
}

// The end is heard of by a callback, by the wait, or by both.
void IrisbondManager::finish_calibration() {
    // The first report clears the flag and emits; a second one finds it false and does nothing.
    if (std::exchange(calibrating_, false))
        calibration_end.emit();
}

void IrisbondManager::abort_calibration() {
    // Clearing the flag before cancelling means that a cancelled callback that follows emits no
    // calibration_end.
    if (!std::exchange(calibrating_, false))
        return;
    waiting_->cancel();
    sdk_.cancel_calibration();
}

} // namespace koralu
