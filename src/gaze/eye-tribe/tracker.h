// Turns the values that The Eye Tribe's server sends into a tracker's state, frames and results.
#pragma once

#include "gaze/eye-tribe/json.h"
#include "gaze/tracker.h"

namespace koralu {

class EyeTribeTracker : public GazeTracker {
public:
    // Takes the "values" of a message. Whatever they leave out stays as it was.
    void parse(const Json& values);

private:
    void parse_frame(const Json& json);
    void parse_eye(const Json& json, GazeEye& eye) const;
    void parse_point_norm(const Json& json, GazePointNorm& point) const;

    GazeFrame sample_;
};

} // namespace koralu
