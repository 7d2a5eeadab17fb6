// What every speech engine does, so that its callers need not know which one speaks.
#pragma once

#include "base/property.h"

#include <string>
#include <string_view>
#include <vector>

namespace koralu {

// Used on the main thread, where its signals arrive too. No call waits, and none raises a signal before it returns.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;

    // Gets ready in the background, so that `voices` fills and the first word comes promptly.
    virtual void prepare() = 0;

    // Holds for the items spoken from now on. The empty name is the engine's default voice; a name that matches no
    // voice changes nothing.
    virtual void set_voice(const std::string& name) = 0;
    // Empty while there is none, or while the engine's default speaks.
    virtual std::string voice() const = 0;

    // A message is made of escaped text and marks. A mark is reported when the word after it is heard.
    virtual std::string escape(std::string_view text) const = 0;
    virtual std::string mark(int number) const = 0;
    // Volume runs from 0 to 100, rate from -5 to 5, pitch from -10 to 10.
    virtual std::string format(const std::string& message, int volume, int rate, int pitch) const = 0;

    // Speaks a formatted message after those before it. `ended` follows exactly once, whatever fails. An item with
    // id 0 is an aside: it raises nothing, and gives way to the next item.
    virtual void speak(const std::string& markup, int id) = 0;
    // Ends the item that is being spoken and those that wait.
    virtual void stop() = 0;

    Property<std::vector<std::string>> voices;
    sigc::signal<void(int id, int mark)> marked;
    sigc::signal<void(int id)> ended;
};

} // namespace koralu
