// A message with its markup taken apart, and the two markups that it can be read from.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace koralu {

struct Utterance {
    struct Mark {
        std::size_t offset; // Into `text`, in bytes.
        int number;
        bool operator==(const Mark&) const = default;
    };

    std::string text; // Valid UTF-8 without control characters, which synthesizers take for commands.
    std::vector<Mark> marks;
    int volume = 100; // From 0 to 100.
    double speed = 1; // As a factor.
    double pitch = 0; // From -1 to 1.
};

using MarkHeard = std::function<void(int number)>;

// Whatever is not well-formed markup is text. Unknown commands, and marks that are no numbers, are skipped.
Utterance parse_baratinoo_markup(std::string_view markup);
Utterance parse_sapi_markup(std::string_view markup);

std::string escape_xml(std::string_view text);

} // namespace koralu
