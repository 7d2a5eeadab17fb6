// What differs between the tracker families, for the code that shows or calibrates them.
#pragma once

#include <vector>

namespace koralu {

// Numbered as the eye tracker preference is.
enum class GazeModel { EYE_TECH, EYE_TRIBE, INTELLIGAZE, IRISBOND, IRISBOND_HIRU };

struct GazeFamily {
    // `wanted` if the family can calibrate with so many targets, else 9.
    int point_count(int wanted) const;

    std::vector<int> point_counts;
    bool own_targets = false;    // It chooses where the calibration targets lie.
    bool own_screens = false;    // Its software shows the calibration, and our window stays hidden.
    bool own_look = false;       // The calibration's colours and pictures are not offered.
    bool video = false;          // It gives the camera's image and the user's distance.
    bool mirrored_video = false; // The image must be flipped to look like a mirror.
    bool verdict = false;        // It knows whether its last calibration is good.
};

const GazeFamily& gaze_family(GazeModel model);

} // namespace koralu
