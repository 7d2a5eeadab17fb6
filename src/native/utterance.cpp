#include "native/utterance.h"

#include "base/scope.h"
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ranges>

namespace koralu {
namespace {

std::string speakable(std::string_view text) {
    std::string result(text);
    std::ranges::replace_if(
        result, [](char c) { return g_ascii_iscntrl(c); }, ' ');
    return string_make_valid(result);
}

// `command` matches a name and a value as its first two groups; `literal` undoes the escapes between commands.
Utterance parse(std::string_view markup, const char* command, auto literal, auto apply) {
    const std::string source = speakable(markup);
    const Handle<GRegex, g_regex_unref> pattern(g_regex_new(command, G_REGEX_DEFAULT, G_REGEX_MATCH_DEFAULT, nullptr));
    GMatchInfo* match = nullptr;
    g_regex_match(pattern.get(), source.c_str(), G_REGEX_MATCH_DEFAULT, &match);
    const Handle<GMatchInfo, g_match_info_unref> owner(match);

    Utterance utterance;
    int begin = 0, read = 0;
    for (int end = 0; g_match_info_matches(match); read = end, g_match_info_next(match, nullptr)) {
        g_match_info_fetch_pos(match, 0, &begin, &end);
        utterance.text += literal(source.substr(read, begin - read));
        const std::string name = take_string(g_match_info_fetch(match, 1));
        const std::string text = take_string(g_match_info_fetch(match, 2));
        double value = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc() ||
            !(std::abs(value) <= INT_MAX))
            continue;
        if (name.ends_with("mark"))
            utterance.marks.push_back({utterance.text.size(), static_cast<int>(value)});
        else if (name == "volume")
            utterance.volume = std::clamp(value, 0.0, 100.0);
        else
            apply(utterance, name, value);
    }
    utterance.text += literal(source.substr(read));
    utterance.speed = std::clamp(utterance.speed, 1 / 3.0, 3.0);
    utterance.pitch = std::clamp(utterance.pitch, -1.0, 1.0);
    return utterance;
}

constexpr std::pair<const char*, const char*> XML_ENTITIES[] = {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}};

std::string unescape_xml(std::string text) {
    for (const auto& [character, entity] : XML_ENTITIES | std::views::reverse)
        text = string_replace(text, entity, character);
    return text;
}

} // namespace

Utterance parse_baratinoo_markup(std::string_view markup) {
    // A doubled backslash stands for itself, and so cannot begin a command.
    return parse(
        markup, R"(\\\\(*SKIP)(*FAIL)|\\(\w+)\{([^}]*)\})",
        [](const std::string& text) { return string_replace(text, R"(\\)", R"(\)"); },
        [](Utterance& utterance, const std::string& name, double value) {
            if (name == "rate")
                utterance.speed = value;
            else if (name == "timbre")
                utterance.pitch = (1 - value) * 3;
        });
}

Utterance parse_sapi_markup(std::string_view markup) {
    return parse(markup, R"re(</?(\w+)(?: \w+="([^"]*)")? ?/?>)re", unescape_xml,
                 [](Utterance& utterance, const std::string& name, double value) {
                     if (name == "rate")
                         utterance.speed = std::pow(3, value / 10);
                     else if (name == "pitch")
                         utterance.pitch = value / 10;
                 });
}

std::string escape_xml(std::string_view text) {
    std::string result(text);
    for (const auto& [character, entity] : XML_ENTITIES)
        result = string_replace(result, character, entity);
    return result;
}

} // namespace koralu
