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

Path canonical_path(const Path& path) {
    std::error_code unknown;
    return std::filesystem::weakly_canonical(path, unknown);
}

// A way in which a process may run a server: its executable, and the arguments that its command line begins with
// after its own name. A full path matches any path that leads there from the process's folder.
struct Launch {
    Path program;
    std::vector<std::string> leading;
};
using Launches = std::vector<Launch>;

constexpr int DEEPEST_WRAPPER = 4; // Wrappers that exec wrappers, lest two that exec each other loop.
constexpr std::size_t LONGEST_WRAPPER = 64 << 10;

std::string first_line_of(const Path& script) {
    std::ifstream file(script);
    std::string line(FIRST_LINE, '\0');
    file.read(line.data(), line.size());
    line.resize(file.gcount());
    return line.substr(0, line.find('\n'));
}

Path program_in_path(const std::string& name) {
    return take_string(g_find_program_in_path(name.c_str()));
}

// What `env -S` does with its text: words split at blanks, assignments to the environment first. Only the plain form
// is read, with neither quotes, escapes nor variables, and no other option of env's.
std::optional<std::vector<std::string>> env_split(std::string_view text) {
    if (text.find_first_of("'\"\\$") != std::string_view::npos)
        return std::nullopt;
    std::vector<std::string> words;
    for (const std::string& word : string_split(string_replace(std::string(text), "\t", " "), ' '))
        if (!word.empty() && (!words.empty() || word.find('=') == std::string::npos))
            words.push_back(word);
    if (words.empty() || words.front().starts_with('-'))
        return std::nullopt;
    return words;
}

// How the system runs a script: it starts the interpreter that the first line names, with the rest of that line as
// one argument, and the script after it.
std::optional<Launch> interpreter_launch(const Path& script) {
    std::string line = string_trim(first_line_of(script));
    if (!line.starts_with("#!"))
        return std::nullopt;
    line = string_trim(line.substr(2));
    const auto blank = line.find_first_of(" \t");
    const Path program = line.substr(0, blank);
    const std::string option = blank == std::string::npos ? "" : string_trim(line.substr(blank));
    if (program.empty())
        return std::nullopt;
    if (program.filename() != "env")
        return Launch{canonical_path(program),
                      option.empty() ? std::vector{script.string()} : std::vector{option, script.string()}};

    // `env` looks for the program that it names, and hands it the script after the program's own arguments.
    std::vector<std::string> words;
    if (option.starts_with("-S")) {
        const auto split = env_split(std::string_view(option).substr(2));
        if (!split)
            return std::nullopt;
        words = *split;
    } else if (!option.empty() && !option.starts_with('-') && option.find_first_of(" \t") == std::string::npos) {
        words = {option};
    } else {
        return std::nullopt;
    }
    const Path found = program_in_path(words.front());
    if (found.empty())
        return std::nullopt;
    words.erase(words.begin());
    words.push_back(script.string());
    return Launch{canonical_path(found), words};
}

// The words of one line of shell, with its quotes taken away. Nothing if a quote is left open.
std::optional<std::vector<std::string>> shell_words(std::string_view line) {
    std::vector<std::string> words;
    std::optional<std::string> word;
    char quote = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                *word += c;
        } else if (c == ' ' || c == '\t') {
            if (word)
                words.push_back(*std::exchange(word, std::nullopt));
        } else {
            if (!word)
                word.emplace();
            if (c == '\'' || c == '"')
                quote = c;
            else if (c == '\\' && at + 1 < line.size())
                *word += line[++at];
            else
                *word += c;
        }
    }
    if (quote)
        return std::nullopt;
    if (word)
        words.push_back(*word);
    return words;
}

// A wrapper whose last command is `exec` of the real server becomes that server. It is known when it names the
// server by a full path, by a path from the wrapper's own folder (as `$(dirname "$0")` or `${0%/*}`), or by a name
// that the search path finds, and passes on nothing that depends on its environment but its own arguments.
std::optional<std::vector<std::string>> exec_of(const Path& wrapper) {
    std::ifstream file(wrapper);
    std::string text(LONGEST_WRAPPER, '\0');
    file.read(text.data(), text.size());
    text.resize(file.gcount());
    std::string last;
    for (const std::string& line : string_split(text, '\n'))
        if (const std::string command = string_trim(line); !command.empty() && !command.starts_with('#'))
            last = command;
    if (!last.starts_with("exec ") && !last.starts_with("exec\t"))
        return std::nullopt;

    constexpr char FOLDER = '\x01';
    for (const char* own_folder :
         {"\"$(dirname \"$0\")\"", "$(dirname \"$0\")", "\"$(dirname $0)\"", "$(dirname $0)", "\"${0%/*}\"", "${0%/*}"})
        last = string_replace(last, own_folder, std::string(1, FOLDER));
    auto words = shell_words(std::string_view(last).substr(5));
    if (!words)
        return std::nullopt;
    // Redirections and the wrapper's own arguments reach no command line that could be told apart.
    std::erase_if(*words, [](const std::string& word) {
        return word == "$@" || word == "${@}" || word == "$*" ||
               (word.find_first_of("<>") != std::string::npos &&
                word.find_first_of("<>") == word.find_first_not_of("0123456789"));
    });
    if (words->empty() || words->front().starts_with('-'))
        return std::nullopt;
    for (std::string& word : *words) {
        if (word.find_first_of("$`") != std::string::npos)
            return std::nullopt;
        word = string_replace(word, std::string(1, FOLDER), canonical_path(wrapper).parent_path().string());
    }
    std::string& program = words->front();
    if (program.find('/') == std::string::npos)
        program = program_in_path(program);
    else if (!program.starts_with('/'))
        return std::nullopt;
    if (program.empty())
        return std::nullopt;
    return words;
}

// Every launch of the server: as a program, as a script, and as whatever it execs in the end.
Launches launches_of(const Path& server, int depth = 0) {
    Launches launches{{server, {}}};
    const auto interpreted = interpreter_launch(server);
    if (!interpreted)
        return launches;
    launches.push_back(*interpreted);
    const auto exec = depth < DEEPEST_WRAPPER ? exec_of(server) : std::nullopt;
    if (!exec)
        return launches;
    const Path real = canonical_path(exec->front());
    const std::vector<std::string> arguments(exec->begin() + 1, exec->end());
    for (Launch launch : launches_of(real, depth + 1)) {
        launch.leading.insert(launch.leading.end(), arguments.begin(), arguments.end());
        launches.push_back(std::move(launch));
    }
    return launches;
}

// What a process runs. A file that has been deleted since still counts as the one that was at its path.
Path executable_of(const Path& process) {
    std::error_code unreadable;
    std::string binary = std::filesystem::read_symlink(process / "exe", unreadable).native();
    if (binary.ends_with(" (deleted)"))
        binary.resize(binary.size() - std::string_view(" (deleted)").size());
    return binary;
}

bool runs(const Path& process, const Launches& launches) {
    const Path binary = executable_of(process);
    if (binary.empty())
        return false;
    std::vector<std::string> arguments;
    std::ifstream file(process / "cmdline");
    for (std::string argument; std::getline(file, argument, '\0');)
        arguments.push_back(argument);
    std::error_code unreadable;
    const Path folder = std::filesystem::read_symlink(process / "cwd", unreadable);
    const auto same = [&](const std::string& argument, const std::string& expected) {
        return argument == expected || (expected.starts_with('/') && !unreadable &&
                                        canonical_path(folder / argument) == canonical_path(expected));
    };
    return std::ranges::any_of(launches, [&](const Launch& launch) {
        return binary == launch.program && arguments.size() > launch.leading.size() &&
               std::ranges::equal(
                   launch.leading, std::span(arguments).subspan(1, launch.leading.size()),
                   [&](const std::string& expected, const std::string& argument) { return same(argument, expected); });
    });
}

std::vector<pid_t> processes_running(const Path& file) {
    const Launches launches = launches_of(canonical_path(file));
    std::vector<pid_t> found;
    for (const Path& process : list_folder("/proc")) {
        const pid_t id = std::atoi(process.filename().c_str());
        struct stat status;
        if (id > 0 && id != getpid() && stat(process.c_str(), &status) == 0 && status.st_uid == getuid() &&
            runs(process, launches))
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
