/*
 * Turns each sample of the library into a whole frame, with sizes and places scaled for the
 * tracker, and publishes it.
 */
#include "gaze/irisbond/tracker.h"

namespace koralu {

void IrisbondTracker::take_data(Point gaze, Size extent, Eye left, Eye right, int image_width, double distance) {
    const auto update_eye = [image_width](GazeEye& eye, const Eye& seen) {
        // A size of 0.02 in an image 640 wide gives 0.02 * 640 * 1.5 = 19.2.
        if (seen.detected)
            eye.see(seen.pupil, seen.size * image_width * 1.5);
        else
            eye.miss();
    };
    update_eye(sample_.lefteye, left);
    update_eye(sample_.righteye, right);
    sample_.distance = distance;
    // Tracking the gaze takes both eyes, but one is enough for a gaze point below.
    sample_.tracking_gaze = left.detected && right.detected;
    sample_.tracking_presence = sample_.sees_an_eye();
    // The extent is checked because it is divided by: 960 of 1920 gives 0.5.
    const bool located = (left.detected || right.detected) && extent.width > 0 && extent.height > 0;
    sample_.avg = located ? GazePointNorm{gaze.x / extent.width, gaze.y / extent.height, true} : NO_GAZE_POINT;
    publish(sample_);
}

} // namespace koralu
