#include "update/components.h"

#include "base/key-file.h"
#include "base/text.h"
#include "base/version.h"

#include <algorithm>
#include <charconv>

namespace koralu {
namespace {

std::string text_in(std::string_view text, const std::string& tag) {
    return string_make_valid(find_element(text, tag).value_or(""));
}

int number_in(std::string_view text, const std::string& tag) {
    const std::string digits = text_in(text, tag);
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return std::max(number, 0);
}

std::string url_in(std::string_view text) {
    return string_replace(text_in(text, "url"), "http://", "https://");
}

} // namespace

UpdateComponent UpdateComponent::application() {
    return {.id = "koralu", .name = "Koralu", .version = PROGRAM_VERSION, .is_application = true};
}

UpdateComponent UpdatePluginDesc::compared_with(const std::vector<UpdatePluginDesc>& installed) const {
    const auto present = std::ranges::find(installed, id, &UpdatePluginDesc::id);
    return {
        .id = id,
        .name = name,
        .version = string_printf("%d.%d", version.first, version.second),
        .url = url,
        .wanted = present == installed.end() || present->version < version,
    };
}

std::optional<std::string> find_element(std::string_view text, const std::string& tag) {
    const std::string opening = "<" + tag + ">";
    const std::size_t start = text.find(opening);
    if (start == text.npos)
        return std::nullopt;
    text.remove_prefix(start + opening.size());
    return string_trim(text.substr(0, text.find("</" + tag + ">")));
}

std::optional<UpdateComponent> parse_version_reply(const std::string& reply) {
    UpdateComponent application = UpdateComponent::application();
    if (reply == "up-to-date")
        return application;
    application.version = text_in(reply, "number");
    application.url = url_in(reply);
    application.wanted = true;
    if (application.version.empty() || application.url.empty())
        return std::nullopt;
    return application;
}

std::vector<UpdatePluginDesc> parse_plugin_list(const std::string& reply) {
    const std::string section = text_in(reply, "plugins");
    std::vector<UpdatePluginDesc> plugins;
    for (std::size_t at = section.find("<plugin>"); at != section.npos; at = section.find("<plugin>", at + 1)) {
        const std::string element = text_in(std::string_view(section).substr(at), "plugin");
        plugins.push_back({
            .id = text_in(element, "id"),
            .name = text_in(element, "name"),
            .version = {number_in(element, "version_major"), number_in(element, "version_minor")},
            .url = url_in(element),
        });
    }
    std::erase_if(plugins, [](const UpdatePluginDesc& plugin) { return plugin.id.empty(); });
    return plugins;
}

std::vector<UpdatePluginDesc> read_installed_plugins(const Path& folder) {
    std::vector<UpdatePluginDesc> plugins;
    for (const Path& entry : list_folder(folder))
        if (const auto file = KeyFile::load(entry))
            plugins.push_back({
                .id = file->get_string("Plugin", "id"),
                .version = {file->get_int("Plugin", "version_major", 0), file->get_int("Plugin", "version_minor", 0)},
            });
    return plugins;
}

} // namespace koralu
