// Where the program's files are. An empty name gives the folder itself.
#pragma once

#include "base/files.h"

namespace koralu {

// In the installation, which is found from the running program and may be read-only.
Path util_bin_filename(const Path& name = {});
Path util_data_filename(const Path& name = {});
Path util_resource_filename(const Path& name = {});
Path util_plugins_filename(const Path& name = {});

// In the user's own folders, which are created when missing. Only this user can enter the configuration folder.
Path util_user_doc_filename(const Path& name = {});
Path util_config_filename(const Path& name = {});
// Where the companion program finds the message. It is just as private.
Path util_companion_filename(const Path& name = {});

Path util_root_temp_filename(const Path& name = {});
// In the private temporary folder of this process, or in a folder inside it; both are created when missing.
Path util_app_temp_filename(const Path& name = {});
Path util_temp_filename_subdir(const Path& name, const Path& subfolder);
// A name in it that no file has yet.
Path util_make_app_temp_filename();
bool util_is_temp_filename(const Path& path);

// A file name as a board stores it. A relative one is written with backslashes, on every platform.
struct StoredPath {
    std::string text;
    bool is_relative = false;
    bool operator==(const StoredPath&) const = default;
};

// Relative when the file lies in the folder of `reference` (the board file), below it, or in a folder above it.
StoredPath util_relativize_path(const Path& filename, const Path& reference);
Path util_resolve_relative_path(const std::string& text, const Path& reference);

} // namespace koralu
