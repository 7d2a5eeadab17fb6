/*
 * Keeps the latest eyes and the latest fixation under one lock. Whichever arrives, the whole frame
 * is published again, with the other part as it last was.
 */
#include "gaze/intelligaze/tracker.h"

namespace koralu {
namespace {

void update_eye(GazeEye& eye, IntelliGazeClient::Eye status) {
    constexpr double PUPIL_SIZE = 20;
    if (status.x >= 0)
        eye.see({status.x, status.y}, PUPIL_SIZE);
    else
        eye.miss();
}

} // namespace

void IntelliGazeTracker::take_eye_status(IntelliGazeClient::Eye left, IntelliGazeClient::Eye right) {
    const std::lock_guard lock(sample_mutex_);
    left_ = left;
    right_ = right;
    publish_sample();
}

void IntelliGazeTracker::take_fixation(Point pixels) {
    const std::lock_guard lock(sample_mutex_);
    // Marked as pixels, so gaze_point() divides by the screen's size: 480 on a width of 1920
    // becomes 0.25.
    sample_.avg = {pixels.x, pixels.y, false};
    publish_sample();
}

void IntelliGazeTracker::publish_sample() {
    // A negative distance of the left eye gives way to the right one's: -1 and 0.4 give 0.4.
    sample_.distance = left_.z >= 0 ? left_.z : right_.z;
    update_eye(sample_.lefteye, left_);
    update_eye(sample_.righteye, right_);
    sample_.tracking_gaze = true;
    sample_.tracking_presence = sample_.sees_an_eye();
    publish(sample_);
}

} // namespace koralu
