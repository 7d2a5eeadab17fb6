// Wraps a message in the volume, rate and pitch markup of each speech engine.
#pragma once

#include <string>

namespace koralu {

// `message` is markup already. Volume runs from 0 to 100, rate from -5 to 5, pitch from -10 to 10.
std::string util_format_sapi_message(const std::string& message, int volume, int rate, int pitch);
std::string util_format_baratinoo_message(const std::string& message, int volume, int rate, int pitch);

} // namespace koralu
