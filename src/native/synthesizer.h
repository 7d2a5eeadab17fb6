// Turns text into sound with libespeak-ng.
#pragma once

#include "native/audio.h"

namespace koralu {

// The library is one for each process, so all synthesizers share it and take turns.
class Synthesizer {
public:
    // On the main thread: the library sets the process's locale as it starts, and this puts it back.
    Synthesizer();

    // These two take a voice as the library names it, and belong on a worker thread.
    void prepare(const std::string& voice, std::stop_token stop);
    // Returns when the sound has been heard, has failed or was stopped.
    void say(const Utterance& utterance, const std::string& voice, const MarkHeard& heard, std::stop_token stop);

    bool works() const { return works_; }

private:
    bool works_;
    SoundServer server_;
};

} // namespace koralu
