#include "base/paths.h"

#include "base/scope.h"
#include "base/text.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace koralu {
namespace {

Path join(const Path& folder, const Path& name) {
    return name.empty() ? folder : folder / name;
}

Path in_made_folder(const Path& folder, const Path& name, int mode) {
    g_mkdir_with_parents(folder.c_str(), mode);
    return join(folder, name);
}

const Path& install_folder() {
    static const Path folder = [] {
        const Path home = Path(take_string(g_file_read_link("/proc/self/exe", nullptr))).parent_path();
        return home.filename() == "bin" || home.filename() == "lib" ? home.parent_path() : home;
    }();
    return folder;
}

// A folder that is this user's alone. If someone else holds the name, or has put a link there, a number is added.
Path claim_private_folder(const Path& wanted) {
    make_folder(wanted.parent_path());
    for (int attempt = 0;; ++attempt) {
        const Path folder = attempt == 0 ? wanted.native() : wanted.native() + "-" + std::to_string(attempt);
        mkdir(folder.c_str(), 0700);
        struct stat status;
        if (lstat(folder.c_str(), &status) != 0)
            return folder; // Nothing can be made here; whoever writes into it will report that.
        if (S_ISDIR(status.st_mode) && status.st_uid == geteuid()) {
            chmod(folder.c_str(), 0700);
            return folder;
        }
    }
}

const std::string& process_temp_id() {
    static const std::string id = take_string(g_uuid_string_random());
    return id;
}

// The system's cleaner of old temporary files passes over a folder that someone holds a lock on, so a board that is
// open for weeks keeps its working copies. The lock lasts as long as the process.
void keep_from_cleaners(const Path& folder) {
    struct Lock {
        const int held;
        ~Lock() { close(held); }
    };
    static const Lock lock{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (lock.held >= 0)
        flock(lock.held, LOCK_SH | LOCK_NB);
}

bool lies_in(const Path& path, const Path& folder) {
    return std::ranges::mismatch(folder, path).in1 == folder.end();
}

} // namespace

Path util_bin_filename(const Path& name) {
    const Path bin = install_folder() / "bin";
    return join(is_folder(bin) ? bin : install_folder(), name);
}

Path util_data_filename(const Path& name) {
    return join(install_folder() / "share/koralu", name);
}

Path util_resource_filename(const Path& name) {
    return join(install_folder() / "res", name);
}

Path util_plugins_filename(const Path& name) {
    return join(install_folder() / "plugins", name);
}

Path util_user_doc_filename(const Path& name) {
    const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
    const Path documents = chosen ? Path(chosen) : Path(g_get_home_dir()) / "Documents";
    return in_made_folder(documents / "Tivane Koralu", name, 0777);
}

Path util_config_filename(const Path& name) {
    static const Path folder = claim_private_folder(Path(g_get_user_config_dir()) / "Tivane Koralu");
    return in_made_folder(folder, name, 0700);
}

Path util_companion_filename(const Path& name) {
    return in_made_folder(claim_private_folder(Path(g_get_user_data_dir()) / "fenwa" / "Temp"), name, 0700);
}

Path util_root_temp_filename(const Path& name) {
    return join(g_get_tmp_dir(), name);
}

Path util_app_temp_filename(const Path& name) {
    return util_temp_filename_subdir(name, {});
}

Path util_temp_filename_subdir(const Path& name, const Path& subfolder) {
    static const Path folder = [] {
        const Path made = claim_private_folder(util_root_temp_filename("TivaneKoralu")) / process_temp_id();
        g_mkdir_with_parents(made.c_str(), 0700);
        keep_from_cleaners(made);
        return made;
    }();
    return in_made_folder(join(folder, subfolder), name, 0700);
}

Path util_make_app_temp_filename() {
    for (;;)
        if (Path path = util_app_temp_filename(string_printf(".%u", g_random_int())); !file_exists(path))
            return path;
}

bool util_is_temp_filename(const Path& path) {
    return path.native().find(process_temp_id()) != std::string::npos;
}

StoredPath util_relativize_path(const Path& filename, const Path& reference) {
    const Path file = filename.lexically_normal();
    const Path folder = reference.lexically_normal().parent_path();
    // A backslash of the name's own would be read back as a separator.
    const bool expressible =
        file.is_absolute() && folder.is_absolute() && file.native().find('\\') == std::string::npos;
    if (!expressible || !(lies_in(file, folder) || lies_in(folder, file.parent_path())))
        return {filename, false};
    return {string_replace(file.lexically_relative(folder).native(), "/", "\\"), true};
}

Path util_resolve_relative_path(const std::string& text, const Path& reference) {
    return (reference.parent_path() / string_replace(text, "\\", "/")).lexically_normal();
}

} // namespace koralu
