// What can be installed, as the web service's replies and the installed descriptors tell of it.
#pragma once

#include "base/files.h"

#include <compare>
#include <memory>

namespace koralu {

// A piece of a reply that keeps the whole reply rather than a copy of itself. An element whose closing tag is missing
// runs to the end of the reply, over every element after it, so copies would grow with the square of its length.
class ReplyText {
public:
    ReplyText() = default;
    ReplyText(std::string text) : whole_(std::make_shared<const std::string>(std::move(text))), piece_(*whole_) {}
    ReplyText(const char* text) : ReplyText(std::string(text)) {}
    // `piece` lies in `whole`.
    ReplyText(std::shared_ptr<const std::string> whole, std::string_view piece)
        : whole_(std::move(whole)), piece_(piece) {}

    std::string_view view() const { return piece_; }
    operator std::string_view() const { return piece_; }
    bool empty() const { return piece_.empty(); }
    friend bool operator==(const ReplyText& text, const ReplyText& other) { return text.piece_ == other.piece_; }

private:
    std::shared_ptr<const std::string> whole_;
    std::string_view piece_;
};

// The application or a plug-in.
struct UpdateComponent {
    ReplyText id;
    ReplyText name;
    std::string version;
    ReplyText url = {}; // As the reply gave it; the installer comes from `installer_url`.
    bool is_application = false;
    bool wanted = false; // It is missing or out of date.

    // This program, as it runs.
    static UpdateComponent application();

    // Never in the clear: every "http://" in the address becomes "https://".
    std::string installer_url() const;
};

struct UpdatePluginDesc {
    ReplyText id;
    ReplyText name = {};
    std::pair<int, int> version; // Major and minor.
    ReplyText url = {};

    // Wanted unless the first installed plug-in of this id is at least as new.
    UpdateComponent compared_with(const std::vector<UpdatePluginDesc>& installed) const;
};

// The trimmed text from the first <tag> to the next </tag>, or to the end. Nothing if the tag never opens.
std::optional<std::string> find_element(std::string_view text, const std::string& tag);

// Nothing unless the reply says "up-to-date" or gives a number. The URL is empty when it gives none.
std::optional<UpdateComponent> parse_version_reply(const std::string& reply);
// In time and memory that grow with the reply's length, however many of its tags are left open.
std::vector<UpdatePluginDesc> parse_plugin_list(std::string reply);
std::vector<UpdatePluginDesc> read_installed_plugins(const Path& folder);

} // namespace koralu
