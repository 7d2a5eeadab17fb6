// A speech engine that makes no sound, and reports marks and ends when the test says so.
#pragma once

#include "base/mailbox.h"
#include "base/text.h"
#include "native/speech-engine.h"

#include <deque>

namespace koralu::test {

// Its markup writes a mark as "[3]" and a bracket as "[[".
class FakeSpeechEngine : public SpeechEngine {
public:
    struct Item {
        std::string markup;
        int id;
        std::string voice;
    };

    FakeSpeechEngine() { voices = {"First", "Second"}; }

    void prepare() override {}
    // The empty name is its default.
    void set_voice(const std::string& name) override {
        if (name.empty() || std::ranges::count(voices(), name) > 0)
            voice_ = name;
    }
    std::string voice() const override { return voice_; }

    std::string escape(std::string_view text) const override { return string_replace(text, "[", "[["); }
    std::string mark(int number) const override { return string_printf("[%d]", number); }
    std::string format(const std::string& message, int new_volume, int new_rate, int new_pitch) const override {
        std::tie(volume, rate, pitch) = std::tuple(new_volume, new_rate, new_pitch);
        return message;
    }

    void speak(const std::string& markup, int id) override {
        spoken.push_back({markup, id, voice_});
        if (id != 0)
            unfinished_.push_back(id);
    }
    void stop() override {
        for (const int id : std::exchange(unfinished_, {}))
            mailbox_.post([this, id] { ended.emit(id); });
    }

    bool is_speaking() const { return !unfinished_.empty(); }
    // These two report at once, for the oldest item that has not ended.
    void reach(int mark) { marked.emit(int{unfinished_.at(0)}, mark); }
    void finish() {
        const int id = unfinished_.at(0);
        unfinished_.pop_front();
        ended.emit(id);
    }

    std::vector<Item> spoken;
    mutable int volume = 0, rate = 0, pitch = 0; // As last formatted.

private:
    std::string voice_ = "First";
    std::deque<int> unfinished_;
    Mailbox mailbox_;
};

} // namespace koralu::test
