/*
 * Polls a camera library on a worker thread and turns each read into a gaze frame, published after
 * the camera image if images are wanted. A failed read is replaced with a blank one and still
 * published, so listeners are not left with the last good frame. One sample lives as long as the
 * thread.
 */
#include "gaze/eye-tech/tracker.h"

#include "base/timer.h"

namespace koralu {
namespace {

constexpr Duration READ_TIMEOUT = 100ms;

void update_eye(GazeEye& eye, const QuickLink::Eye& seen, Size image) {
    // The x is mirrored, so a pupil at x 0 comes out as 1. The size check keeps a blank read from
    // dividing by zero.
    if (seen.found && image.width > 0 && image.height > 0)
        eye.see({1 - seen.pupil_x / image.width, seen.pupil_y / image.height}, seen.pupil_diameter * 8);
    else
        eye.miss();
}

void update_frame(GazeFrame& frame, const QuickLink::Frame& read) {
    // Maps 40 to 1, 60 to 0 and 80 to -1; a distance of 0 counts as 40.
    frame.distance = (60 - std::clamp<double>(read.distance, 40, 80)) / 20;
    update_eye(frame.lefteye, read.left, {read.width, read.height});
    update_eye(frame.righteye, read.right, {read.width, read.height});
    frame.tracking_gaze = read.gaze_valid;
    // Must follow both eye updates, since it asks about their results.
    frame.tracking_presence = frame.sees_an_eye();
    frame.avg = read.gaze_valid ? GazePointNorm{read.gaze_x * 0.01, read.gaze_y * 0.01, true} : NO_GAZE_POINT;
}

} // namespace

void EyeTechTracker::start(const QuickLink& library, int device) {
    reader_ = std::jthread([this, &library, device](const std::stop_token& stop) {
        GazeFrame sample;
        while (!stop.stop_requested()) {
            // Taken before the read, so a failure that used up the timeout adds no further wait.
            const auto deadline = std::chrono::steady_clock::now() + READ_TIMEOUT;
            QuickLink::Frame read{};
            const bool failed = library.get_frame(device, READ_TIMEOUT.count(), &read) != 0;
            if (failed)
                read = {};
            update_frame(sample, read);
            if (stream)
                publish_image(read.pixels, {read.width, read.height});
            publish(sample);
            // A device that has been pulled out may fail at once, and must not make this loop spin.
            if (failed)
                std::this_thread::sleep_until(deadline);
        }
    });
}

} // namespace koralu
