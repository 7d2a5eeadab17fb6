// Reading the plug-in list of an update reply: one as long as the transfer takes against shorter ones, and one whose
// tags are all left open against one with as many plug-ins whose tags are closed.
#include "support/ratio.h"
#include "update/components.h"

#include <glib.h>

using namespace koralu;

namespace {

std::string list_of(std::size_t count, std::string_view element) {
    std::string reply = "<plugins>";
    for (std::size_t i = 0; i < count; ++i)
        reply += element;
    return reply;
}

} // namespace

int main() {
    constexpr std::size_t LONGEST = 1 << 20; // What the transfer accepts.
    const std::string open = "<plugin><id>a</id><name>x";
    const std::string closed = "<plugin><id>a</id><name>x</name></plugin>";
    const std::size_t count = LONGEST / open.size();
    const std::string long_open = list_of(count, open), short_open = list_of(count / 8, open);
    const std::string long_closed = list_of(count, closed);

    std::size_t read = 0;
    const double whole = bench::median_seconds([&] { read += parse_plugin_list(long_open).size(); });
    const double eighth = bench::median_seconds([&] { read += parse_plugin_list(short_open).size(); });
    const double tidy = bench::median_seconds([&] { read += parse_plugin_list(long_closed).size(); });
    if (read == 0) {
        g_printerr("No plug-in was read\n");
        return EXIT_FAILURE;
    }
    bench::report_ratio("plug-in list of 1 MiB left open / 8 times one of 128 KiB", whole, 8 * eighth, 1.5);
    bench::report_ratio("plug-in list of 1 MiB left open / as many plug-ins closed", whole, tidy, 1.5);
}
