// The pages of the web site, and the sections of the installed manual that stand in for them.
#pragma once

#include <string>

namespace koralu {

class Settings;
struct ServiceConfig;

enum class WebPage { MANUAL, COMMUNITY, SYMBOLS, SHARING, COMPANION };

std::string web_page_address(WebPage page, const Settings& settings, const ServiceConfig& config);

} // namespace koralu
