#include "native/nwin.h"

#include "base/scope.h"

#include <gio/gio.h>
#include <glibmm/spawn.h>

#include <sys/stat.h>

#include <csignal>
#include <fstream>

namespace koralu {
namespace {

constexpr const char* OWN_VARIABLES[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "VLC_PLUGIN_PATH"};

// For the files of /proc, which do not know their size.
std::vector<std::string> read_records(const Path& file, char separator) {
    std::vector<std::string> records;
    std::ifstream stream(file);
    for (std::string record; std::getline(stream, record, separator);)
        records.push_back(record);
    return records;
}

std::string name_of(const std::string& variable) {
    return variable.substr(0, variable.find('='));
}

bool is_own(const std::string& variable) {
    return std::ranges::count(OWN_VARIABLES, name_of(variable)) > 0;
}

// Documents on a memory stick are often marked executable, and must not be run as scripts.
bool is_program(const std::string& target) {
    std::ifstream file(take_string(g_find_program_in_path(target.c_str())));
    std::string start(4, '\0');
    file.read(start.data(), start.size());
    return start == "\177ELF" || start.starts_with("#!");
}

// A backslash is an ordinary character, and an apostrophe too: boards hold paths and names with both.
std::vector<std::string> split_parameters(const std::string& text) {
    std::vector<std::string> words;
    bool quoted = false, in_word = false;
    for (const char c : text) {
        if (!quoted && g_ascii_isspace(c)) {
            in_word = false;
            continue;
        }
        if (!std::exchange(in_word, true))
            words.emplace_back();
        if (c == '"')
            quoted = !quoted;
        else
            words.back() += c;
    }
    return words;
}

std::string to_uri(const std::string& target) {
    if (file_exists(target) || is_folder(target))
        return take_string(
            g_filename_to_uri(take_string(g_canonicalize_filename(target.c_str(), nullptr)).c_str(), nullptr, nullptr));
    return target.starts_with("www.") ? "https://" + target : target;
}

} // namespace

std::vector<std::string> nwin_child_environment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (!is_own(*variable))
            variables.emplace_back(*variable);
    // The system keeps the environment as it was when we started.
    std::ranges::copy_if(read_records("/proc/self/environ", '\0'), std::back_inserter(variables), is_own);
    return variables;
}

bool nwin_create_process(const std::vector<std::string>& arguments) {
    try {
        Glib::spawn_async("", arguments, nwin_child_environment(), Glib::SPAWN_SEARCH_PATH);
        return true;
    } catch (const Glib::Error&) {
        return false;
    }
}

bool nwin_open(const std::string& target) {
    const Handle<GAppLaunchContext, g_object_unref> context(g_app_launch_context_new());
    for (const char* name : OWN_VARIABLES)
        g_app_launch_context_unsetenv(context.get(), name);
    for (const std::string& variable : nwin_child_environment())
        if (is_own(variable))
            g_app_launch_context_setenv(context.get(), name_of(variable).c_str(),
                                        variable.substr(variable.find('=') + 1).c_str());
    return g_app_info_launch_default_for_uri(to_uri(target).c_str(), context.get(), nullptr);
}

bool nwin_shell_execute(const std::string& target, const std::string& parameters) {
    if (!is_program(target))
        return nwin_open(target);
    auto arguments = split_parameters(parameters);
    arguments.insert(arguments.begin(), target);
    return nwin_create_process(arguments);
}

void nwin_terminate_process_by_filename(const std::string& name) {
    for (const Path& process : list_folder("/proc")) {
        const pid_t id = std::atoi(process.filename().c_str());
        struct stat status;
        std::error_code error;
        if (id > 0 && id != getpid() && stat(process.c_str(), &status) == 0 && status.st_uid == getuid() &&
            std::filesystem::read_symlink(process / "exe", error).filename() == name && !error)
            kill(id, SIGKILL);
    }
}

std::optional<Path> nwin_get_music_folder() {
    // A desktop that has no such folder names the home folder in its place.
    const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_MUSIC);
    std::error_code error;
    if (!folder || std::filesystem::equivalent(folder, g_get_home_dir(), error))
        return std::nullopt;
    return folder;
}

unsigned nwin_get_mem_usage() {
    unsigned long kib = 0;
    for (const std::string& line : read_records("/proc/self/status", '\n'))
        if (line.starts_with("RssAnon:") || line.starts_with("VmSwap:"))
            kib += std::strtoul(line.c_str() + line.find(':') + 1, nullptr, 10);
    return kib / 1024;
}

} // namespace koralu
