// One calibration of an EyeTech device, and the file in which the last good one is kept.
#pragma once

#include "base/timer.h"
#include "gaze/eye-tech/quicklink.h"
#include "gaze/types.h"

namespace koralu {

class EyeTechCalibration {
public:
    // Leaves the device as it is if the file cannot be read.
    static void apply_file(const QuickLink& library, int device, const Path& file);

    // It has no targets if the library refuses.
    EyeTechCalibration(const QuickLink& library, int device, int n_points);

    // As fractions of the screen.
    std::vector<Point> points() const;

    // Returns at once; false if the target is refused.
    bool start_sampling(int index, Duration time);
    // A QuickLink::TargetStatus, or another number for a failure.
    int status(int index) const;
    void cancel();

    GazeCalibResult score(Size screen) const;
    // Gives the calibration to the device, and only if the device takes it replaces the file.
    bool apply_and_save(const Path& file);

private:
    const QuickLink& library_;
    int device_;
    int id_ = 0;
    std::vector<QuickLink::Target> targets_;
};

} // namespace koralu
