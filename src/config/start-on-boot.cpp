/*
 * Turns the start at login on and off by writing or removing one desktop entry. That entry is also
 * the record of the choice, which get_start_on_boot() reads back.
 */
#include "config/start-on-boot.h"

#include "base/key-file.h"

namespace koralu {
namespace {

constexpr const char* GROUP = "Desktop Entry";

} // namespace

Path start_on_boot_filename() {
    return Path(g_get_user_config_dir()) / "autostart/koralu.desktop";
}

bool get_start_on_boot() {
    const auto entry = KeyFile::load(start_on_boot_filename());
    // A missing key counts as switched on, as the entry written below has neither.
    return entry && !entry->get_bool(GROUP, "Hidden", false) &&
           entry->get_bool(GROUP, "X-GNOME-Autostart-enabled", true);
}

bool set_start_on_boot(bool start) {
    const Path filename = start_on_boot_filename();
    if (!start)
        return remove_path(filename);
    KeyFile entry;
    entry.set_string(GROUP, "Type", "Application");
    entry.set_string(GROUP, "Name", "Tivane Koralu");
    // The link names the running executable, so writing the entry again follows a moved program.
    entry.set_string(GROUP, "Exec", desktop_exec_line(take_string(g_file_read_link("/proc/self/exe", nullptr))));
    return make_folder(filename.parent_path()) && (read_file(filename) == entry.to_data() || entry.save(filename));
}

std::string desktop_exec_line(const Path& program) {
    std::string line = "\"";
    for (const char c : program.native()) {
        // Within the quotes, /opt/a$b/50% becomes /opt/a\$b/50%%, as a single % would start a
        // field code.
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            line += '\\';
        else if (c == '%')
            line += '%';
        line += c;
    }
    return line + '"';
}

} // namespace koralu
