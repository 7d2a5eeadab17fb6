// Reads an EyeTech device's frames on a thread of its own.
#pragma once

#include "gaze/eye-tech/quicklink.h"
#include "gaze/tracker.h"

#include <atomic>
#include <thread>

namespace koralu {

class EyeTechTracker : public GazeTracker {
public:
    void start(const QuickLink& library, int device);
    // Waits for the read that is under way.
    void stop() { reader_ = {}; }

    std::atomic<bool> stream = false; // Whether camera images are wanted.

private:
    std::jthread reader_;
};

} // namespace koralu
