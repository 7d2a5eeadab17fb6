// What an eye tracker reports, as plain values that are the same for every family.
#pragma once

#include "draw/geometry.h"

#include <vector>

namespace koralu {

struct GazePoint {
    int x = 0;
    int y = 0;
    bool operator==(const GazePoint&) const = default;
};

// Fractions of the screen or of the camera image when `normalised`, else pixels.
struct GazePointNorm {
    double x = 0;
    double y = 0;
    bool normalised = false;
    bool operator==(const GazePointNorm&) const = default;
};

inline constexpr GazePointNorm NO_GAZE_POINT{-1, -1, true};

struct GazeEye {
    // An eye counts as found for some samples after it was last seen, so that a blink does not lose the user.
    void see(Point pupil, double pupil_size) {
        found = 10;
        pcenter = {pupil.x, pupil.y, true};
        psize = pupil_size;
    }
    void miss() { found -= found > 0; }

    int found = 0;
    GazePoint raw;
    GazePointNorm avg;
    double psize = 0;      // The pupil's size, on the family's own scale.
    GazePointNorm pcenter; // The pupil's place, as fractions of the camera image.
};

struct GazeFrame {
    bool sees_an_eye() const { return lefteye.found > 0 || righteye.found > 0; }

    int time = 0;
    bool fix = false;
    bool tracking_gaze = false;
    bool tracking_eyes = false;
    bool tracking_presence = false;
    bool tracking_fail = false;
    bool tracking_lost = false;
    GazePoint raw;
    GazePointNorm avg = NO_GAZE_POINT; // For input, use GazeTracker::gaze_point.
    GazeEye lefteye;
    GazeEye righteye;
    double distance = 0; // 1 is near, 0 is best and -1 is far.
};

enum class GazeCalibPointState { NO_DATA, RESAMPLE, VALID };

struct GazeCalibPointResult {
    GazeCalibPointState state = GazeCalibPointState::NO_DATA;
    GazePointNorm cp;   // The target, in screen pixels.
    GazePointNorm mecp; // Where the user seemed to look, in screen pixels.

    // For both eyes, the left and the right.
    double ad = 0, adl = 0, adr = 0;    // The error in degrees.
    double mep = 0, mepl = 0, mepr = 0; // The error in pixels.
    double asd = 0, asdl = 0, asdr = 0; // The standard deviation in pixels.
};

struct GazeCalibResult {
    static constexpr std::size_t MAX_POINTS = 16;

    bool result = false;
    int deg = 0, degl = 0, degr = 0; // The mean error in whole degrees.
    std::vector<GazeCalibPointResult> calibpoints;
};

// The monitor that the user looks at.
struct GazeScreen {
    int index = 0;
    Size pixels; // The device's pixels, not GTK's scaled ones.
    Size millimetres;
};

} // namespace koralu
