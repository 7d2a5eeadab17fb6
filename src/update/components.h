// What can be installed, as the web service's replies and the installed descriptors tell of it.
#pragma once

#include "base/files.h"

#include <compare>

namespace koralu {

// The application or a plug-in.
struct UpdateComponent {
    std::string id;
    std::string name;
    std::string version;
    std::string url = {};
    bool is_application = false;
    bool wanted = false; // It is missing or out of date.

    // This program, as it runs.
    static UpdateComponent application();
};

struct UpdatePluginDesc {
    std::string id;
    std::string name = {};
    std::pair<int, int> version; // Major and minor.
    std::string url = {};

    // Wanted unless the first installed plug-in of this id is at least as new.
    UpdateComponent compared_with(const std::vector<UpdatePluginDesc>& installed) const;
};

// The trimmed text from the first <tag> to the next </tag>, or to the end. Nothing if the tag never opens.
std::optional<std::string> find_element(std::string_view text, const std::string& tag);

// Nothing unless the reply says "up-to-date", or gives both a number and a URL.
std::optional<UpdateComponent> parse_version_reply(const std::string& reply);
std::vector<UpdatePluginDesc> parse_plugin_list(const std::string& reply);
std::vector<UpdatePluginDesc> read_installed_plugins(const Path& folder);

} // namespace koralu
