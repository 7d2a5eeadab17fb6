// The combo box of the voices of both engines, bound to the voice of a draft.
#pragma once

#include "config/preferences.h"
#include "native/speech-engine.h"
#include "ui/lists.h"

namespace koralu {

// A voice that its engine no longer lists is shown as not installed, and stays the draft's until another is chosen.
class VoiceBox : public UiComboBox {
public:
    VoiceBox(Preferences& draft, SpeechEngine& baratinoo, SpeechEngine& sapi);

    // Speaks plain text as the draft would, without disturbing the message bar.
    void try_out(const std::string& text);

private:
    struct Choice {
        PreferencesVoiceSource source;
        std::string name;
        bool operator==(const Choice& other) const { return source == other.source && name == other.name; }
        bool missing = false;
    };

    SpeechEngine& engine(PreferencesVoiceSource source) const;
    Choice drafted() const { return {draft_.voice_source, draft_.voice_name}; }
    void show_voices();
    void take_selected();

    Preferences& draft_;
    SpeechEngine& baratinoo_;
    SpeechEngine& sapi_;
    std::vector<Choice> choices_;
    bool busy_ = false;
    Mailbox refreshes_;
};

} // namespace koralu
