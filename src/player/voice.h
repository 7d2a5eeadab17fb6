// The user's voice: speech with the engine and the settings that the preferences name, and sounds at its volume.
#pragma once

#include "bar/bar-output.h"
#include "base/connections.h"
#include "config/preferences.h"
#include "native/media-player.h"
#include "native/speech-engine.h"

namespace koralu {

// It follows the preferences' voice by itself.
class Voice final : public BarOutput {
public:
    // All three outlive it.
    Voice(const Preferences& preferences, SpeechEngine& baratinoo, SpeechEngine& sapi);

    // Gets ready in the background, so that the first word and the first sound come promptly.
    void prepare();

    void speak(const std::vector<Phrase>& phrases, int id) override;
    void play(const Sound& sound, int id) override;

    // For scanning feedback and previews. Neither disturbs the bar's reading, and each gives way to the next of its
    // kind. The text is plain text.
    void speak_aside(const std::string& text) { speak({{text, {}}}, 0); }
    void play_audio(const Path& file) { asides_.play(file); }
    // Stops every sound, the bar's too, but no speech.
    void stop_audio();

    // Kept within 0 to 100. It starts as the preferences', and is never written back to them.
    int volume() const { return volume_; }
    void change_volume(int volume);

private:
    // Gives the engine that the voice belongs to.
    SpeechEngine& select_voice();

    const Preferences& preferences_;
    SpeechEngine& baratinoo_;
    SpeechEngine& sapi_;
    int volume_ = 0;
    std::string told_missing_; // The missing voice that the log has told of.
    MediaPlayer bar_sounds_;
    MediaPlayer asides_;
    Connections connections_;
};

} // namespace koralu
