#include "native/synthesizer.h"

#include <espeak-ng/espeak_ng.h>

#include <clocale>
#include <cmath>
#include <mutex>
#include <numbers>
#include <optional>

namespace koralu {
namespace {

std::mutex library_mutex;

// The marks are not handed to the library, which drops one that follows a full stop. It tells where in the text each
// word begins, and they are placed by that.
class Synthesis {
public:
    Synthesis(const Utterance& utterance, Audio& audio)
        : text_(utterance.text), marks_(utterance.marks), audio_(audio) {}

    static int on_sound(short* samples, int count, espeak_EVENT* events) {
        auto& self = *static_cast<Synthesis*>(events->user_data);
        for (; events->type != espeakEVENT_LIST_TERMINATED; ++events)
            if (events->type == espeakEVENT_WORD && events->length > 0)
                self.place_mark(*events);
        return samples && !self.audio_.write({samples, static_cast<std::size_t>(count)});
    }

private:
    // Of several marks with no word between them, only the last is heard.
    void place_mark(const espeak_EVENT& word) {
        std::optional<int> number;
        for (; !marks_.empty() && g_utf8_strlen(text_.c_str(), marks_[0].offset) < word.text_position;
             marks_ = marks_.subspan(1))
            number = marks_[0].number;
        if (number)
            audio_.add_mark(word.sample, *number);
    }

    const std::string& text_;
    std::span<const Utterance::Mark> marks_;
    Audio& audio_;
};

bool start_library() {
    const std::string locale = std::setlocale(LC_CTYPE, nullptr);
    espeak_ng_InitializePath(nullptr);
    const espeak_ng_STATUS status = espeak_ng_Initialize(nullptr);
    std::setlocale(LC_CTYPE, locale.c_str());
    if (status != ENS_OK)
        g_warning("nbaratinoo: Could not init engine (%d)", status);
    return status == ENS_OK;
}

// With the mutex held.
bool select_voice(const std::string& voice) {
    static const bool has_output = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) == ENS_OK;
    static std::string selected;
    espeak_SetSynthCallback(Synthesis::on_sound);
    if (has_output && voice != selected && espeak_ng_SetVoiceByName(voice.c_str()) == ENS_OK)
        selected = voice;
    return !selected.empty();
}

} // namespace

Synthesizer::Synthesizer() {
    static const bool started = start_library();
    works_ = started;
}

void Synthesizer::prepare(const std::string& voice, std::stop_token stop) {
    server_.connect(stop);
    const std::lock_guard lock(library_mutex);
    if (works_)
        select_voice(voice);
}

void Synthesizer::say(const Utterance& utterance, const std::string& voice, const MarkHeard& heard,
                      std::stop_token stop) {
    const std::lock_guard lock(library_mutex);
    if (!works_ || !select_voice(voice))
        return;
    espeak_ng_SetParameter(espeakVOLUME, utterance.volume, false);
    espeak_ng_SetParameter(espeakRATE, std::lround(espeakRATE_NORMAL * utterance.speed), false);
    espeak_ng_SetParameter(espeakPITCH, std::lround(50 + 49 * utterance.pitch), false);

    Audio audio(server_, {static_cast<unsigned>(espeak_ng_GetSampleRate())}, stop, heard);
    Synthesis synthesis(utterance, audio);
    espeak_ng_Synthesize(utterance.text.c_str(), utterance.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                         nullptr, &synthesis);
    audio.drain();
}

} // namespace koralu
