// The six personal forms of a verb, in the order in which every table lists them.
#pragma once

#include <string>
#include <string_view>

namespace koralu {

enum class VerbForm { I, YOU, HE, WE, YOU_ALL, THEY };

// One item of a row such as "amo,amas,ama,amamos,amáis,aman". A row of one item serves every form.
inline std::string pick_form(std::string_view row, VerbForm form) {
    for (auto skipped = 0; skipped < static_cast<int>(form); ++skipped) {
        if (const auto comma = row.find(','); comma != std::string_view::npos)
            row.remove_prefix(comma + 1);
    }
    return std::string(row.substr(0, row.find(',')));
}

} // namespace koralu
