#include "base/speech-markup.h"

#include "base/text.h"

namespace koralu {

std::string util_format_sapi_message(const std::string& message, int volume, int rate, int pitch) {
    return string_printf(R"(<volume level="%i"><rate absspeed="%i"><pitch absmiddle="%i">%s</pitch></rate></volume>)",
                         volume, rate, pitch, message.c_str());
}

std::string util_format_baratinoo_message(const std::string& message, int volume, int rate, int pitch) {
    const double speed = rate > 0 ? (rate + 10) * 0.125 : (rate * 0.5 + 10) / 10;
    const double timbre = 1 - pitch / 30.0;
    return string_printf(R"(\volume{%i} \rate{%s} \timbre{%s} %s)", volume, string_from_double(speed, 2).c_str(),
                         string_from_double(timbre, 2).c_str(), message.c_str());
}

} // namespace koralu
