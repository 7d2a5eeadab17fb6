/*
 * Builds the paths of the configuration folder from one another: a user's files go through
 * `profile_filename`, so the rule for user names is kept in one place.
 */
#include "config/folders.h"

#include "base/paths.h"

#include <sys/stat.h>

namespace koralu {

Path profiles_folder() {
    return util_config_filename("profiles");
}

Path profile_filename(const std::string& user_name, const Path& name) {
    // A user name that is not plain is converted first, so it cannot lead to another folder.
    const Path folder = profiles_folder() / (is_plain_file_name(user_name) ? user_name : to_plain_file_name(user_name));
    return name.empty() ? folder : folder / name;
}

Path settings_filename() {
    return util_config_filename("settings");
}

Path preferences_filename(const std::string& user_name) {
    return profile_filename(user_name, "preferences");
}

Path user_picture_filename(const std::string& user_name) {
    return profile_filename(user_name, "user-image.png");
}

Path update_download_filename(const Path& name) {
    const Path folder = util_config_filename("downloads");
    // Fails when the folder exists already, which is the usual case after the first call.
    mkdir(folder.c_str(), 0700);
    return name.empty() ? folder : folder / name;
}

} // namespace koralu
