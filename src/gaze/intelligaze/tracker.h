// Joins the eye statuses and the fixations that the IntelliGaze server sends apart into frames.
#pragma once

#include "gaze/intelligaze/client.h"
#include "gaze/tracker.h"

namespace koralu {

// Both functions are called on the client's threads.
class IntelliGazeTracker : public GazeTracker {
public:
    void take_eye_status(IntelliGazeClient::Eye left, IntelliGazeClient::Eye right);
    void take_fixation(Point pixels);

private:
    void publish_sample();

    std::mutex sample_mutex_; // Guards the members below.
    IntelliGazeClient::Eye left_, right_;
    GazeFrame sample_;
};

} // namespace koralu
