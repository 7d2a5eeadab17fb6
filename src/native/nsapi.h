// The system's voices, which people install for Speech Dispatcher.
#pragma once

#include "native/output-queue.h"
#include "native/speech-engine.h"

namespace koralu {

class Dispatcher;

// Nothing is started before its first use, and `voices` fills some seconds after that.
class NSapi final : public SpeechEngine {
public:
    NSapi();
    ~NSapi() override;

    void prepare() override;
    // Until the voices are known, any name is taken on trust. The default is the server's.
    void set_voice(const std::string& name) override;
    std::string voice() const override { return voice_; }

    std::string escape(std::string_view text) const override;
    std::string mark(int number) const override;
    std::string format(const std::string& message, int volume, int rate, int pitch) const override;

    void speak(const std::string& markup, int id) override;
    void stop() override { queue_.stop(); }

private:
    void on_listed(std::vector<std::string> names);

    std::string voice_;
    bool listing_ = false;
    std::unique_ptr<Dispatcher> dispatcher_; // Used on the queue's thread.
    OutputQueue queue_{ended.make_slot()};
};

} // namespace koralu
