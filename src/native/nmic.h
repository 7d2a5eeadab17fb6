// Records from the default microphone.
#pragma once

#include "base/files.h"

#include <thread>

namespace koralu {

class NMic {
public:
    enum class Result { OK = 0, CANNOT_OPEN = 1, CANNOT_SAVE = 4 };

    // Begins a new recording.
    Result record();
    // Ends the recording and writes it as a wave file: 16 bits, mono, 11,025 Hz. It can be saved again.
    Result save(const Path& file);
    // Lets go of the microphone and forgets the recording.
    void close();

private:
    std::string samples_; // The thread's, while it runs.
    std::jthread thread_;
};

} // namespace koralu
