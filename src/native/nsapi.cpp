#include "native/nsapi.h"

#include "base/speech-markup.h"
#include "base/text.h"
#include "native/dispatcher.h"

#include <algorithm>

namespace koralu {

NSapi::NSapi() : dispatcher_(std::make_unique<Dispatcher>()) {}

NSapi::~NSapi() = default;

void NSapi::prepare() {
    if (!voices().empty() || std::exchange(listing_, true))
        return;
    queue_.prepare([this](std::stop_token stop) {
        queue_.post([this, names = dispatcher_->list_voices(stop)] { on_listed(names); });
    });
}

void NSapi::on_listed(std::vector<std::string> names) {
    listing_ = false;
    if (!names.empty() && std::ranges::count(names, voice_) == 0)
        voice_.clear();
    voices = std::move(names);
}

void NSapi::set_voice(const std::string& name) {
    if (name.empty() || voices().empty() || std::ranges::count(voices(), name) > 0)
        voice_ = name;
    prepare();
}

std::string NSapi::escape(std::string_view text) const {
    return escape_xml(text);
}

std::string NSapi::mark(int number) const {
    return string_printf(R"(<bookmark mark="%d" />)", number);
}

std::string NSapi::format(const std::string& message, int volume, int rate, int pitch) const {
    return util_format_sapi_message(message, volume, rate, pitch);
}

void NSapi::speak(const std::string& markup, int id) {
    if (!voice_.empty())
        prepare();
    queue_.add(id, [this, markup, id, voice = voice_](std::stop_token stop) {
        dispatcher_->say(parse_sapi_markup(markup), voice, queue_.reporter(id, marked), stop);
    });
}

} // namespace koralu
