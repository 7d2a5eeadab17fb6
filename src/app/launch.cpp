/*
 * Translates between a command line and a Launch, in both directions.
 */
#include "app/launch.h"

#include "base/scope.h"

namespace koralu {
namespace {

constexpr const char* PLAY_OPTION = "--play";

} // namespace

Launch Launch::from_arguments(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2)
        return {};
    // "koralu B --play" gives file B with edit false; a missing or different third argument leaves
    // edit true.
    return {arguments[1], arguments.size() < 3 || arguments[2] != PLAY_OPTION};
}

std::vector<std::string> Launch::to_arguments() const {
    std::vector<std::string> arguments{"koralu"};
    // The null makes a relative name count from this process's current folder.
    if (file)
        arguments.push_back(take_string(g_canonicalize_filename(file->c_str(), nullptr)));
    if (!edit)
        arguments.push_back(PLAY_OPTION);
    return arguments;
}

} // namespace koralu
