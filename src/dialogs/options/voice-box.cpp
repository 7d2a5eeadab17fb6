#include "dialogs/options/voice-box.h"

#include "base/i18n.h"
#include "base/text.h"

namespace koralu {

VoiceBox::VoiceBox(Preferences& draft, SpeechEngine& baratinoo, SpeechEngine& sapi)
    : draft_(draft), baratinoo_(baratinoo), sapi_(sapi) {
    // So the list drops down. Laid over the box, as short lists are, one this long would begin with a blank.
    set_wrap_width(1);

    // The engine and the name change one after the other, and only together are they a voice.
    const auto refresh = sigc::track_obj(
        [this] {
            if (!busy_)
                refreshes_.post([this] { show_voices(); });
        },
        *this);
    draft.voice_source.changed.connect(refresh);
    draft.voice_name.changed.connect(refresh);
    for (SpeechEngine* one : {&baratinoo, &sapi}) {
        one->voices.changed.connect(refresh);
        one->prepare();
    }
    selected.changed.connect([this] {
        if (!busy_) {
            const auto busy = raise_flag(busy_);
            take_selected();
        }
    });
    show_voices();
}

void VoiceBox::try_out(const std::string& text) {
    if (selected() < 0)
        return;
    SpeechEngine& speaker = engine(draft_.voice_source);
    const std::string usual = speaker.voice();
    speaker.set_voice(draft_.voice_name);
    speaker.speak(speaker.format(speaker.escape(text), draft_.voice_volume, draft_.voice_rate, draft_.voice_pitch), 0);
    speaker.set_voice(usual);
}

SpeechEngine& VoiceBox::engine(PreferencesVoiceSource source) const {
    return source == PreferencesVoiceSource::BARATINOO ? baratinoo_ : sapi_;
}

void VoiceBox::show_voices() {
    const auto busy = raise_flag(busy_);
    choices_.clear();
    for (const auto& source : enum_rows<PreferencesVoiceSource>())
        for (const std::string& name : engine(source.value).voices())
            choices_.push_back({source.value, name});
    // The user keeps their voice while it is missing, or while the system takes its seconds to list its voices: an OK
    // must not cost them theirs.
    if (std::ranges::count(choices_, drafted()) == 0)
        choices_.push_back({drafted().source, drafted().name, !engine(drafted().source).voices().empty()});

    set_rows(ui_rows(choices_, [](const Choice& choice) {
        if (choice.name.empty())
            return std::string(_("Default voice"));
        return choice.missing ? string_printf(_("%s (not installed)"), choice.name.c_str()) : choice.name;
    }));
    selected = int(std::ranges::find(choices_, drafted()) - choices_.begin());
    take_selected();
}

void VoiceBox::take_selected() {
    if (selected() < 0)
        return;
    draft_.voice_source = choices_.at(selected).source;
    draft_.voice_name = choices_.at(selected).name;
}

} // namespace koralu
