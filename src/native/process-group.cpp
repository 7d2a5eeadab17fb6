#include "native/process-group.h"

#include "base/scope.h"
#include "base/text.h"
#include "base/timer.h"
#include "native/nwin.h"

#include <glib.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace koralu {
namespace {

constexpr auto GRACE = 500ms; // Shorter than the least pause before the next server, which needs the port.
constexpr auto LOOK_AGAIN = 10ms;
constexpr std::size_t FIRST_LINE = 256; // What the system reads of a script to find its interpreter.

// One process, or the group that it leads.
struct Target {
    pid_t id;
    bool group;
};

void send(const Target& target, int signal) {
    kill(target.group ? -target.id : target.id, signal);
}

struct Status {
    char state;
    pid_t group;
};

// The fields of /proc/<id>/stat come after the program's name, which may hold anything.
std::optional<Status> status_of(const Path& process) {
    std::ifstream file(process / "stat");
    std::string text;
    std::getline(file, text);
    const auto name_end = text.rfind(')');
    if (name_end == std::string::npos)
        return std::nullopt;
    std::istringstream fields(text.substr(name_end + 1));
    Status status{};
    pid_t parent = 0;
    if (!(fields >> status.state >> parent >> status.group))
        return std::nullopt;
    return status;
}

bool is_alive(const std::optional<Status>& status) {
    return status && status->state != 'Z' && status->state != 'X';
}

// A zombie is no longer running: it only waits for its parent.
bool lives(const Target& target) {
    if (!target.group)
        return is_alive(status_of("/proc/" + std::to_string(target.id)));
    for (const Path& process : list_folder("/proc"))
        if (const auto status = status_of(process); is_alive(status) && status->group == target.id)
            return true;
    return false;
}

void end_after_grace(const std::vector<Target>& targets) {
    const auto deadline = std::chrono::steady_clock::now() + GRACE;
    const auto any_lives = [&] { return std::ranges::any_of(targets, lives); };
    while (any_lives() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(LOOK_AGAIN);
    for (const Target& target : targets)
        if (lives(target))
            send(target, SIGKILL);
}

// How the system runs a script: it starts the interpreter that the first line names, with the rest of that line as
// one argument, and the script after it.
struct Interpreter {
    Path program;
    std::size_t script_argument;
};

std::optional<Interpreter> interpreter_of(const Path& script) {
    std::ifstream file(script);
    std::string line(FIRST_LINE, '\0');
    file.read(line.data(), line.size());
    line.resize(file.gcount());
    line = string_trim(line.substr(0, line.find('\n')));
    if (!line.starts_with("#!"))
        return std::nullopt;
    line = string_trim(line.substr(2));
    const auto blank = line.find_first_of(" \t");
    const Path program = line.substr(0, blank);
    const std::string option = blank == std::string::npos ? "" : string_trim(line.substr(blank));
    if (program.empty())
        return std::nullopt;
    // `env` looks for the program that it names, and hands it the script as its first argument.
    if (program.filename() == "env" && !option.empty() && !option.starts_with('-') &&
        option.find_first_of(" \t") == std::string::npos) {
        const std::string found = take_string(g_find_program_in_path(option.c_str()));
        if (found.empty())
            return std::nullopt;
        return Interpreter{found, 1};
    }
    return Interpreter{program, option.empty() ? 1u : 2u};
}

Path canonical_path(const Path& path) {
    std::error_code unknown;
    return std::filesystem::weakly_canonical(path, unknown);
}

// What a process runs. A file that has been deleted since still counts as the one that was at its path.
Path executable_of(const Path& process) {
    std::error_code unreadable;
    std::string binary = std::filesystem::read_symlink(process / "exe", unreadable).native();
    if (binary.ends_with(" (deleted)"))
        binary.resize(binary.size() - std::string_view(" (deleted)").size());
    return binary;
}

bool runs(const Path& process, const Path& server, const std::optional<Interpreter>& interpreter) {
    const Path binary = executable_of(process);
    if (binary.empty())
        return false;
    if (binary == server)
        return true;
    if (!interpreter || binary != canonical_path(interpreter->program))
        return false;
    std::ifstream file(process / "cmdline");
    std::string argument;
    for (std::size_t i = 0; i <= interpreter->script_argument; ++i)
        if (!std::getline(file, argument, '\0'))
            return false;
    std::error_code unreadable;
    const Path folder = std::filesystem::read_symlink(process / "cwd", unreadable);
    return !unreadable && canonical_path(folder / argument) == server;
}

std::vector<pid_t> processes_running(const Path& file) {
    const Path server = canonical_path(file);
    const auto interpreter = interpreter_of(server);
    std::vector<pid_t> found;
    for (const Path& process : list_folder("/proc")) {
        const pid_t id = std::atoi(process.filename().c_str());
        struct stat status;
        if (id > 0 && id != getpid() && stat(process.c_str(), &status) == 0 && status.st_uid == getuid() &&
            runs(process, server, interpreter))
            found.push_back(id);
    }
    return found;
}

// In the child, before the program starts.
void lead_own_group(gpointer) {
    setpgid(0, 0);
}

} // namespace

ProcessGroup::~ProcessGroup() {
    end();
}

bool ProcessGroup::start(const std::vector<std::string>& arguments) {
    end();
    std::vector<const char*> argv, envp;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    const std::vector<std::string> environment = nwin_child_environment();
    for (const std::string& variable : environment)
        envp.push_back(variable.c_str());
    envp.push_back(nullptr);
    GPid id = 0;
    if (!g_spawn_async(nullptr, const_cast<char**>(argv.data()), const_cast<char**>(envp.data()),
                       G_SPAWN_DO_NOT_REAP_CHILD, lead_own_group, nullptr, &id, nullptr))
        return false;
    leader_ = id;
    return true;
}

void ProcessGroup::end() {
    const pid_t leader = std::exchange(leader_, 0);
    if (!leader)
        return;
    const Target group{leader, true};
    send(group, SIGTERM);
    // Joins the ending before, which is over by now unless the server was ended twice in the grace.
    ending_ = std::jthread([group] {
        end_after_grace({group});
        waitpid(group.id, nullptr, 0);
    });
}

void ProcessGroup::end_others_running(const Path& server) {
    std::vector<Target> targets;
    for (const pid_t id : processes_running(server)) {
        // A server from an earlier run leads its own group, while one started in a terminal may share the shell's.
        const Target target{id, getpgid(id) == id && id != getpgrp()};
        send(target, SIGTERM);
        targets.push_back(target);
    }
    if (!targets.empty())
        end_after_grace(targets);
}

} // namespace koralu
