#include "update/components.h"

#include "base/key-file.h"
#include "base/text.h"
#include "base/version.h"

#include <algorithm>
#include <charconv>

namespace koralu {
namespace {

constexpr std::size_t NOWHERE = std::string_view::npos;

std::string text_in(std::string_view text, const std::string& tag) {
    return string_make_valid(find_element(text, tag).value_or(""));
}

// Looks for one tag from places that only move forwards, so that the text is searched for it about once, however
// many elements ask.
class TagFinder {
public:
    TagFinder(std::string_view text, std::string tag) : text_(text), tag_(std::move(tag)) {}

    // The first place at or after `from` where the tag begins. `from` never goes back.
    std::size_t next(std::size_t from) {
        if (!searched_ || (found_ != NOWHERE && found_ < from)) {
            found_ = text_.find(tag_, from);
            searched_ = true;
        }
        return found_;
    }

    std::size_t size() const { return tag_.size(); }

private:
    std::string_view text_;
    std::string tag_;
    std::size_t found_ = NOWHERE;
    bool searched_ = false;
};

// One value of each element, such as its <id>, for elements that come in the order of their beginnings. Elements that
// are left open can share a value, or its end, and the memos keep it from being read again for each of them.
class FieldReader {
public:
    FieldReader(std::string_view text, const std::string& tag)
        : text_(text), opening_(text, "<" + tag + ">"), closing_(text, "</" + tag + ">") {}

    // The trimmed value in the element [begin, end), or the empty text if the element lacks the tag.
    std::string_view in(std::size_t begin, std::size_t end) {
        const std::size_t opening = opening_.next(begin);
        if (opening == NOWHERE || opening + opening_.size() > end)
            return {};
        // An element that holds the same opening tag as the one before ends where that one ends: the value is the same.
        if (opening == last_opening_)
            return last_value_;
        last_opening_ = opening;

        std::size_t from = opening + opening_.size();
        const std::size_t closing = closing_.next(from);
        const std::size_t to = closing == NOWHERE || closing + closing_.size() > end ? end : closing;
        while (from < to && g_ascii_isspace(text_[from]))
            ++from;
        if (to != last_to_) {
            last_to_ = last_trimmed_to_ = to;
            while (last_trimmed_to_ > from && g_ascii_isspace(text_[last_trimmed_to_ - 1]))
                --last_trimmed_to_;
        }
        last_value_ = text_.substr(from, std::max(from, last_trimmed_to_) - from);
        return last_value_;
    }

    // The leading decimal digits of the value, or 0.
    int number_in(std::size_t begin, std::size_t end) {
        const std::string_view value = in(begin, end);
        if (value.data() != last_digits_.data() || value.size() != last_digits_.size()) {
            last_digits_ = value;
            last_number_ = 0;
            std::from_chars(value.data(), value.data() + value.size(), last_number_);
            last_number_ = std::max(last_number_, 0);
        }
        return last_number_;
    }

private:
    std::string_view text_;
    TagFinder opening_, closing_;
    std::size_t last_opening_ = NOWHERE, last_to_ = NOWHERE, last_trimmed_to_ = 0;
    std::string_view last_value_, last_digits_;
    int last_number_ = 0;
};

} // namespace

UpdateComponent UpdateComponent::application() {
    return {.id = "koralu", .name = "Koralu", .version = PROGRAM_VERSION, .is_application = true};
}

std::string UpdateComponent::installer_url() const {
    return string_replace(url, "http://", "https://");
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
    application.url = text_in(reply, "url");
    application.wanted = true;
    if (application.version.empty())
        return std::nullopt;
    return application;
}

// Each element runs from its <plugin> to the next </plugin> or the end of the list, and the next one is looked for
// right after its <plugin>; each value runs from its tag to the closing tag or the end of the element. So elements
// that are left open overlap, and are read by their places in the one reply.
std::vector<UpdatePluginDesc> parse_plugin_list(std::string reply) {
    if (!g_utf8_validate(reply.data(), static_cast<gssize>(reply.size()), nullptr))
        reply = string_make_valid(reply);
    const auto whole = std::make_shared<const std::string>(std::move(reply));
    const std::string_view opening = "<plugins>";
    const std::size_t list_at = whole->find(opening);
    if (list_at == NOWHERE)
        return {};
    const std::size_t begin = list_at + opening.size();
    const std::string_view list = std::string_view(*whole).substr(0, whole->find("</plugins>", begin));

    TagFinder plugin_opening(list, "<plugin>"), plugin_closing(list, "</plugin>");
    FieldReader id(list, "id"), name(list, "name"), major(list, "version_major"), minor(list, "version_minor"),
        url(list, "url");
    // Counting the elements first spares the copies of a growing list, which cost more than the count.
    std::size_t elements = 0;
    for (std::size_t at = list.find("<plugin>", begin); at != NOWHERE; at = list.find("<plugin>", at + 1))
        ++elements;
    std::vector<UpdatePluginDesc> plugins;
    plugins.reserve(elements);
    for (std::size_t at = plugin_opening.next(begin); at != NOWHERE; at = plugin_opening.next(at + 1)) {
        const std::size_t from = at + plugin_opening.size();
        const std::size_t to = std::min(plugin_closing.next(from), list.size());
        UpdatePluginDesc plugin{
            .id = {whole, id.in(from, to)},
            .name = {whole, name.in(from, to)},
            .version = {major.number_in(from, to), minor.number_in(from, to)},
            .url = {whole, url.in(from, to)},
        };
        if (!plugin.id.empty())
            plugins.push_back(std::move(plugin));
    }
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
