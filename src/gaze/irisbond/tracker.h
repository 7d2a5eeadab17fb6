// Turns an Irisbond library's samples into frames.
#pragma once

#include "gaze/tracker.h"

namespace koralu {

class IrisbondTracker : public GazeTracker {
public:
    struct Eye {
        bool detected;
        Point pupil;
        double size; // As a fraction of the camera image's width.
    };

    // Called on the library's threads, one at a time. `gaze` is in the units of `extent`.
    void take_data(Point gaze, Size extent, Eye left, Eye right, int image_width, double distance);

private:
    GazeFrame sample_;
};

} // namespace koralu
