#include "config/folders.h"

#include "base/paths.h"

#include <sys/stat.h>

namespace koralu {

Path profiles_folder() {
    return util_config_filename("profiles");
}

Path profile_filename(const std::string& user_name, const Path& name) {
    const Path folder = profiles_folder() / (is_plain_file_name(user_name) ? user_name : to_plain_file_name(user_name));
    return name.empty() ? folder : folder / name;
}

Path update_download_filename(const Path& name) {
    const Path folder = util_config_filename("downloads");
    mkdir(folder.c_str(), 0700);
    return name.empty() ? folder : folder / name;
}

} // namespace koralu
