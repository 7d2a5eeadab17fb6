// The way by which the bar is heard.
#pragma once

#include "model/sound.h"

#include <sigc++/sigc++.h>

namespace koralu {

// Each call is followed by exactly one `ended` with its id, whatever fails, and never before the call has returned.
class BarOutput {
public:
    struct Phrase {
        std::string text;        // Plain text: nothing in it is taken for markup.
        std::optional<int> mark; // Reported when the phrase begins to be heard.
    };

    virtual ~BarOutput() = default;

    virtual void speak(const std::vector<Phrase>& phrases, int id) = 0;
    virtual void play(const Sound& sound, int id) = 0;

    sigc::signal<void(int id, int mark)> marked;
    sigc::signal<void(int id)> ended;
};

} // namespace koralu
