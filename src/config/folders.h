// The folders and files inside the configuration folder. An empty name gives the folder itself.
#pragma once

#include "base/files.h"

namespace koralu {

Path profiles_folder();
// Never outside the profiles' folder, whatever the user's name.
Path profile_filename(const std::string& user_name, const Path& name = {});

Path settings_filename();
Path preferences_filename(const std::string& user_name);
Path user_picture_filename(const std::string& user_name);

// In the folder for the updater's downloads, which is created when missing and which only this user can enter.
Path update_download_filename(const Path& name = {});

} // namespace koralu
