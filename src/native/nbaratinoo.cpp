#include "native/nbaratinoo.h"

#include "base/speech-markup.h"
#include "base/text.h"
#include "native/synthesizer.h"

namespace koralu {
namespace {

struct Voice {
    I18nLang language;
    std::string_view name; // Stored in the preferences, so never translated or changed.
    const char* sound;
};

using enum I18nLang;
constexpr Voice VOICES[] = {
    {EN, "Oliver - English (UK)", "en"},
    {EN, "Emily - English (UK)", "en+f3"},
    {EN, "James - English (US)", "en-US"},
    {EN, "Grace - English (US)", "en-US+f3"},
    {ES, "Pablo - Español (España)", "es"},
    {ES, "Marta - Español (España)", "es+f3"},
    {FR, "Louis - Français (France)", "fr"},
    {FR, "Claire - Français (France)", "fr+f3"},
    {IT, "Marco - Italiano (Italia)", "it"},
    {IT, "Giulia - Italiano (Italia)", "it+f3"},
    {RU, "Иван - Русский", "ru"},
    {RU, "Анна - Русский", "ru+f3"},
    {PT, "Tiago - Português", "pt"},
    {PT, "Inês - Português", "pt+f3"},
    {CA, "Jordi - Català", "ca"},
    {CA, "Núria - Català", "ca+f3"},
    {EU, "Mikel - Euskara", "eu"},
    {EU, "Ane - Euskara", "eu+f3"},
    // The synthesizer has no Galician, whose spelling and sounds are nearest to those of Spanish.
    {GL, "Brais - Galego", "es"},
    {GL, "Uxía - Galego", "es+f3"},
};

std::string sound_of(std::string_view name) {
    const auto found = std::ranges::find(VOICES, name, &Voice::name);
    return found != std::end(VOICES) ? found->sound : "";
}

} // namespace

NBaratinoo::NBaratinoo(I18nLang language) : synthesizer_(std::make_unique<Synthesizer>()) {
    if (!synthesizer_->works())
        return;
    std::vector<std::string> names;
    for (const bool own : {true, false})
        for (const Voice& voice : VOICES)
            if ((voice.language == language) == own)
                names.emplace_back(voice.name);
    voice_ = names.front();
    voices = std::move(names);
}

NBaratinoo::~NBaratinoo() = default;

void NBaratinoo::prepare() {
    queue_.prepare([this, sound = sound_of(voice_)](std::stop_token stop) { synthesizer_->prepare(sound, stop); });
}

void NBaratinoo::set_voice(const std::string& name) {
    const std::string chosen = name.empty() && !voices().empty() ? voices().front() : name;
    if (chosen == voice_ || std::ranges::count(voices(), chosen) == 0)
        return;
    voice_ = chosen;
    prepare();
}

std::string NBaratinoo::escape(std::string_view text) const {
    return string_replace(text, R"(\)", R"(\\)");
}

std::string NBaratinoo::mark(int number) const {
    return string_printf(R"(\mark{%d})", number);
}

std::string NBaratinoo::format(const std::string& message, int volume, int rate, int pitch) const {
    return util_format_baratinoo_message(message, volume, rate, pitch);
}

void NBaratinoo::speak(const std::string& markup, int id) {
    queue_.add(id, [this, markup, id, sound = sound_of(voice_)](std::stop_token stop) {
        synthesizer_->say(parse_baratinoo_markup(markup), sound, queue_.reporter(id, marked), stop);
    });
}

} // namespace koralu
