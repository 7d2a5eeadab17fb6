#include "native/nwin.h"

#include "base/scope.h"

#include <gio/gio.h>
#include <glibmm/main.h>
#include <glibmm/spawn.h>

#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <fstream>
#include <map>

namespace koralu {
namespace {

constexpr const char* OWN_VARIABLES[] = {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "VLC_PLUGIN_PATH", "GDK_GL"};

constexpr const char* INPUT_DEVICES = "/dev/input";
constexpr const char* KEYBOARD_PROGRAM = "onboard";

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

// Asks an input device for its table of switches, which it has or which are on, and reads the tablet switch in it.
bool tablet_switch_bit(int device, bool asks_state) {
    constexpr int BITS = CHAR_BIT * sizeof(unsigned long);
    std::array<unsigned long, SW_CNT / BITS + 1> table{};
    const unsigned long request = asks_state ? EVIOCGSW(sizeof table) : EVIOCGBIT(EV_SW, sizeof table);
    return ioctl(device, request, table.data()) >= 0 && (table[SW_TABLET_MODE / BITS] >> SW_TABLET_MODE % BITS & 1);
}

// Which input devices have the tablet switch. A device keeps what it has for as long as it is plugged in, and the
// folder changes whenever one comes or goes, so only the switch's state is read each time. A device that could not be
// opened is tried again: its permissions may have changed.
class TabletSwitches {
public:
    bool any_on() {
        struct stat folder;
        if (stat(INPUT_DEVICES, &folder) != 0)
            return false;
        if (folder.st_mtim.tv_sec != listed_.tv_sec || folder.st_mtim.tv_nsec != listed_.tv_nsec) {
            has_switch_.clear();
            listed_ = folder.st_mtim;
        }
        for (const Path& device : list_folder(INPUT_DEVICES))
            if (device.filename().native().starts_with("event") && is_on(device))
                return true;
        return false;
    }

private:
    bool is_on(const Path& device) {
        const auto known = has_switch_.find(device);
        if (known != has_switch_.end() && !known->second)
            return false;
        const int file = open(device.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (file < 0)
            return false;
        const Finally closed([file] { close(file); });
        if (known == has_switch_.end() && !has_switch_.emplace(device, tablet_switch_bit(file, false)).first->second)
            return false;
        return tablet_switch_bit(file, true);
    }

    timespec listed_{};
    std::map<Path, bool> has_switch_;
};

std::optional<bool>& pretended_tablet_mode() {
    static std::optional<bool> answer;
    return answer;
}

// The keyboard that nwin_open_osk started, until it is ended or ends by itself.
GPid& started_keyboard() {
    static GPid id = 0;
    return id;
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

bool nwin_runs_program_named(const std::string& name) {
    for (const Path& process : list_folder("/proc")) {
        struct stat status;
        std::error_code unreadable;
        if (std::atoi(process.filename().c_str()) > 0 && stat(process.c_str(), &status) == 0 &&
            status.st_uid == getuid() && std::filesystem::read_symlink(process / "exe", unreadable).filename() == name)
            return true;
    }
    return false;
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

bool nwin_is_in_tablet_mode() {
    static TabletSwitches switches; // Asked on the main thread only.
    if (const std::optional<bool> answer = pretended_tablet_mode())
        return *answer;
    return switches.any_on();
}

void nwin_open_osk() {
    const std::string program = take_string(g_find_program_in_path(KEYBOARD_PROGRAM));
    if (started_keyboard() || program.empty())
        return;
    GPid id = 0;
    try {
        Glib::spawn_async("", std::vector{program}, nwin_child_environment(), Glib::SPAWN_DO_NOT_REAP_CHILD, {}, &id);
    } catch (const Glib::Error&) {
        return;
    }
    started_keyboard() = id;
    // Reaps it, whether it was ended from here or closed by its user.
    Glib::signal_child_watch().connect(
        [](GPid ended, int) {
            g_spawn_close_pid(ended);
            if (started_keyboard() == ended)
                started_keyboard() = 0;
        },
        id);
}

// Forgets it at once, so that the next field to take the focus starts its own while this one is still ending.
void nwin_close_osk() {
    if (const GPid id = std::exchange(started_keyboard(), 0))
        kill(id, SIGTERM);
}

void nwin_pretend_tablet_mode(std::optional<bool> answer) {
    pretended_tablet_mode() = answer;
}

} // namespace koralu
