/*
 * Turns phrases into one marked-up message for the engine that the preferences choose, and plays
 * sounds through two players, one for the bar and one for asides. The engines' signals and those
 * of the bar's player are passed on as the voice's own. Speech goes through `select_voice` first,
 * which puts the engine back on the preferred voice.
 */
#include "player/voice.h"

#include <algorithm>

namespace koralu {

Voice::Voice(const Preferences& preferences, SpeechEngine& baratinoo, SpeechEngine& sapi)
    : preferences_(preferences), baratinoo_(baratinoo), sapi_(sapi) {
    change_volume(preferences.voice_volume);
    for (SpeechEngine* one : {&baratinoo, &sapi}) {
        connections_ += one->marked.connect(marked.make_slot());
        connections_ += one->ended.connect(ended.make_slot());
    }
    // `asides_` is left unconnected, so the end of a preview is not taken for the end of a bar
    // item.
    connections_ += bar_sounds_.ended.connect(ended.make_slot());
    connections_ += preferences.voice_source.changed.connect([this] { select_voice(); });
    connections_ += preferences.voice_name.changed.connect([this] { select_voice(); });
    for (SpeechEngine* one : {&baratinoo, &sapi})
        connections_ += one->voices.changed.connect([this] { select_voice(); });
}

void Voice::prepare() {
    select_voice().prepare();
    bar_sounds_.prepare();
}

void Voice::speak(const std::vector<Phrase>& phrases, int id) {
    SpeechEngine& engine = select_voice();
    std::string message;
    // Only the text is escaped; the mark before it is the engine's own markup and must stay
    // intact.
    for (const Phrase& phrase : phrases)
        message += (phrase.mark ? engine.mark(*phrase.mark) : "") + engine.escape(phrase.text);
    engine.speak(engine.format(message, volume_, preference_range::VOICE_RATE.hold(preferences_.voice_rate()),
                               preference_range::VOICE_PITCH.hold(preferences_.voice_pitch())),
                 id);
}

void Voice::play(const Sound& sound, int id) {
    bar_sounds_.play(sound.file(), id);
}

void Voice::stop_audio() {
    bar_sounds_.stop();
    asides_.stop();
}

void Voice::change_volume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    bar_sounds_.set_volume(volume_);
    asides_.set_volume(volume_);
}

// This is done for every item, because a dialog may have tried out another voice on the same engine. A voice that the
// engine does not list gives way to its default, so that the user is heard all the same.
SpeechEngine& Voice::select_voice() {
    SpeechEngine& engine = preferences_.voice_source() == PreferencesVoiceSource::BARATINOO ? baratinoo_ : sapi_;
    const std::string& name = preferences_.voice_name;
    const std::vector<std::string>& listed = engine.voices();
    // An empty name asks for the default, and an empty list proves nothing about the name, so
    // neither counts as missing. If A and B are listed and C is wanted, the engine is given the
    // empty name.
    const bool missing = !name.empty() && !listed.empty() && std::ranges::count(listed, name) == 0;
    if (const std::string wanted = missing ? "" : name; wanted != engine.voice())
        engine.set_voice(wanted);
    // The exchange remembers the name, so the log tells of it once and not for every item.
    if (missing && std::exchange(told_missing_, name) != name) {
        const std::string speaking = engine.voice().empty() ? "the default of Speech Dispatcher" : engine.voice();
        g_message("The voice %s is not installed; speaking with %s", name.c_str(), speaking.c_str());
    }
    return engine;
}

} // namespace koralu
