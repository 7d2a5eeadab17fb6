// The built-in voices, which need nothing to be set up.
#pragma once

#include "base/i18n.h"
#include "native/output-queue.h"
#include "native/speech-engine.h"

namespace koralu {

class Synthesizer;

class NBaratinoo final : public SpeechEngine {
public:
    // The voices are known at once. Those of `language` come first, and the first is selected; it is the default.
    explicit NBaratinoo(I18nLang language);
    ~NBaratinoo() override;

    void prepare() override;
    void set_voice(const std::string& name) override;
    std::string voice() const override { return voice_; }

    std::string escape(std::string_view text) const override;
    std::string mark(int number) const override;
    std::string format(const std::string& message, int volume, int rate, int pitch) const override;

    void speak(const std::string& markup, int id) override;
    void stop() override { queue_.stop(); }

private:
    std::string voice_;
    std::unique_ptr<Synthesizer> synthesizer_; // Used on the queue's thread.
    OutputQueue queue_{ended.make_slot()};
};

} // namespace koralu
