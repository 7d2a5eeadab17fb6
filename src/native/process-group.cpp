#include "native/process-group.h"

#include "base/text.h"
#include "base/timer.h"
#include "native/descriptor.h"
#include "native/nwin.h"

#include <glib.h>

#include <fcntl.h>
#include <poll.h>
// Debian 12's C library declares these without C linkage.
extern "C" {
#include <sys/pidfd.h>
}
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace koralu {
namespace {

constexpr auto GRACE = 500ms; // Shorter than the least pause before the next server, which needs the port.
constexpr auto LONGEST_KILL = 1s;
constexpr auto LOOK_AGAIN = 10ms;
constexpr std::size_t FIRST_LINE = 256; // What the system reads of a script to find its interpreter.
constexpr std::size_t LONGEST_RECORD = 256;

// Clock ticks from the boot to the start of a process. With the process's number, it tells the process from any that
// takes the number later.
using StartTime = unsigned long long;

Path proc(pid_t id) {
    return "/proc/" + std::to_string(id);
}

std::string first_line_of(const Path& file) {
    std::ifstream stream(file);
    std::string line;
    std::getline(stream, line);
    return line;
}

struct Status {
    char state = 0;
    pid_t group = 0;
    StartTime start = 0;
};

// The fields of /proc/<id>/stat come after the program's name, which may hold anything: the state is the third, the
// group the fifth and the start the twenty-second.
std::optional<Status> status_of(pid_t id) {
    const std::string text = first_line_of(proc(id) / "stat");
    const auto name_end = text.rfind(')');
    if (name_end == std::string::npos)
        return std::nullopt;
    std::istringstream fields(text.substr(name_end + 1));
    Status status;
    long long skipped = 0;
    fields >> status.state >> skipped >> status.group;
    for (int field = 6; field < 22; ++field)
        fields >> skipped;
    if (!(fields >> status.start))
        return std::nullopt;
    return status;
}

// A zombie is no longer running: it only waits for its parent.
bool is_alive(const std::optional<Status>& status) {
    return status && status->state != 'Z' && status->state != 'X';
}

bool is_ours(pid_t id) {
    struct stat status;
    return stat(proc(id).c_str(), &status) == 0 && status.st_uid == getuid();
}

// A process of this user, held by a descriptor of its own, so that a signal can never reach another process that
// takes its number once it has gone.
class Held {
public:
    // Nothing unless the process with this number is still the one that started at `start`, and is this user's.
    static std::optional<Held> take(pid_t id, StartTime start) {
        Descriptor descriptor(pidfd_open(id, 0));
        // Checked after the descriptor is taken: a process that has lived since `start` is the one that it holds.
        const auto status = status_of(id);
        if (!descriptor || !is_alive(status) || status->start != start || !is_ours(id))
            return std::nullopt;
        return Held(std::move(descriptor));
    }

    void send(int signal) const { pidfd_send_signal(descriptor_.get(), signal, nullptr, 0); }
    // A descriptor of a process becomes readable when the process ends.
    bool ended() const {
        pollfd wanted{descriptor_.get(), POLLIN, 0};
        return poll(&wanted, 1, 0) != 0;
    }

private:
    explicit Held(Descriptor descriptor) : descriptor_(std::move(descriptor)) {}
    Descriptor descriptor_;
};

bool wait_until_ended(const std::vector<Held>& processes, std::chrono::milliseconds longest) {
    const auto deadline = std::chrono::steady_clock::now() + longest;
    const auto all_ended = [&] { return std::ranges::all_of(processes, &Held::ended); };
    while (!all_ended() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(LOOK_AGAIN);
    return all_ended();
}

void end_now(const std::vector<Held>& processes) {
    for (const Held& process : processes)
        process.send(SIGTERM);
    if (wait_until_ended(processes, GRACE))
        return;
    for (const Held& process : processes)
        if (!process.ended())
            process.send(SIGKILL);
    // The next server needs the port that they may hold.
    wait_until_ended(processes, LONGEST_KILL);
}

// The same file, however a path leads to it.
struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> file_id(const Path& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

// How the system starts a script: it runs the interpreter that the first line names, with the rest of that line as
// one argument, and the script after it. `env` runs the program that it names under that name, with the words after
// it; nothing here looks for that program, so a process that runs it is known by the name that it was given.
struct Interpreter {
    std::optional<FileId> program;
    std::string name;
    std::vector<std::string> leading;
};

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
    if (!program.is_absolute())
        return std::nullopt;
    if (program.filename() != "env") {
        const auto id = file_id(program);
        if (!id)
            return std::nullopt;
        return Interpreter{id, "", option.empty() ? std::vector<std::string>{} : std::vector{option}};
    }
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
    return Interpreter{std::nullopt, words.front(), std::vector(words.begin() + 1, words.end())};
}

// What a server is known by among the processes that are running.
struct Server {
    Path path;
    std::optional<FileId> id;
    std::optional<Interpreter> interpreter;
};

// A file that has been replaced or deleted since the process started counts as the one that was at its path.
bool has_executable(pid_t id, const Server& server) {
    if (server.id && file_id(proc(id) / "exe") == server.id)
        return true;
    std::error_code unreadable;
    std::string binary = std::filesystem::read_symlink(proc(id) / "exe", unreadable).native();
    if (binary.ends_with(" (deleted)"))
        binary.resize(binary.size() - std::string_view(" (deleted)").size());
    return !binary.empty() && binary == server.path;
}

// The process's own working folder stands for it in /proc, wherever that is for the process.
bool names_file(pid_t id, const std::string& argument, const FileId& file) {
    if (argument.empty())
        return false;
    const Path path = argument.starts_with('/') ? Path(argument) : proc(id) / "cwd" / argument;
    return file_id(path) == file;
}

bool interprets(pid_t id, const Server& server) {
    const Interpreter& interpreter = *server.interpreter;
    std::vector<std::string> arguments;
    std::ifstream file(proc(id) / "cmdline");
    for (std::string argument; std::getline(file, argument, '\0');)
        arguments.push_back(argument);
    const std::size_t script_at = 1 + interpreter.leading.size();
    if (arguments.size() <= script_at ||
        !std::equal(interpreter.leading.begin(), interpreter.leading.end(), arguments.begin() + 1) ||
        !names_file(id, arguments[script_at], *server.id))
        return false;
    return interpreter.program ? file_id(proc(id) / "exe") == interpreter.program
                               : arguments.front() == interpreter.name;
}

bool runs(pid_t id, const Server& server) {
    return has_executable(id, server) || (server.id && server.interpreter && interprets(id, server));
}

// The record: the boot, which the start times count from, the group and the start of its leader. A record from
// another boot, or from another computer that shares the folder, names no process here.
struct Record {
    std::string boot;
    pid_t group = 0;
    StartTime start = 0;
    bool operator==(const Record&) const = default;
};

std::mutex record_lock; // Between a start here and the end of the group before it.

std::string this_boot() {
    return string_trim(first_line_of("/proc/sys/kernel/random/boot_id"));
}

template <class Number> std::optional<Number> number_in(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::string to_text(const Record& record) {
    return string_printf("%s %d %llu\n", record.boot.c_str(), record.group, record.start);
}

// Anyone may have put anything there: only a small file of this user's that nobody else may write counts.
std::optional<Record> read_record(const Path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status;
    if (!file || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != getuid() ||
        (status.st_mode & (S_IWGRP | S_IWOTH)) || status.st_size > off_t(LONGEST_RECORD))
        return std::nullopt;
    std::string text(LONGEST_RECORD, '\0');
    const ssize_t size = read(file.get(), text.data(), text.size());
    if (size <= 0)
        return std::nullopt;
    text.resize(size);
    const std::vector<std::string> fields = string_split(string_trim(text), ' ');
    if (fields.size() != 3 || fields[0].empty())
        return std::nullopt;
    const auto group = number_in<pid_t>(fields[1]);
    const auto start = number_in<StartTime>(fields[2]);
    if (!group || *group <= 1 || !start)
        return std::nullopt;
    return Record{fields[0], *group, *start};
}

// The leader that the record names, if it is still that process, and the processes of this user in its group.
void take_recorded(const Record& record, std::map<pid_t, Held>& targets) {
    if (record.boot != this_boot() || record.group == getpid())
        return;
    auto leader = Held::take(record.group, record.start);
    if (!leader)
        return;
    targets.emplace(record.group, std::move(*leader));
    for (const Path& process : list_folder("/proc"))
        if (const auto id = number_in<pid_t>(process.filename().native()); id && *id != getpid())
            if (const auto status = status_of(*id); is_alive(status) && status->group == record.group)
                if (auto member = Held::take(*id, status->start))
                    targets.emplace(*id, std::move(*member));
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
    // Unreaped, the leader is there to be read however soon it ends.
    leader_start_ = status_of(id).value_or(Status{}).start;
    if (!record_.empty()) {
        const std::lock_guard locked(record_lock);
        make_folder(record_.parent_path());
        if (!util_set_file_contents(record_, to_text({this_boot(), leader_, leader_start_}), FileAccess::PRIVATE))
            g_message("process-group: Could not keep a record of the server in %s", record_.c_str());
    }
    return true;
}

void ProcessGroup::end() {
    const pid_t leader = std::exchange(leader_, 0);
    if (!leader)
        return;
    kill(-leader, SIGTERM);
    // Joins the ending before, which is over by now unless the server was ended twice in the grace.
    ending_ = std::jthread([leader, record = Record{this_boot(), leader, leader_start_}, file = record_] {
        const auto group_lives = [leader] {
            for (const Path& process : list_folder("/proc"))
                if (const auto id = number_in<pid_t>(process.filename().native()))
                    if (const auto status = status_of(*id); is_alive(status) && status->group == leader)
                        return true;
            return false;
        };
        const auto deadline = std::chrono::steady_clock::now() + GRACE;
        while (group_lives() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(LOOK_AGAIN);
        if (group_lives())
            kill(-leader, SIGKILL);
        waitpid(leader, nullptr, 0);
        // Unless a new server has been recorded meanwhile.
        const std::lock_guard locked(record_lock);
        if (!file.empty() && read_record(file) == record)
            remove_path(file);
    });
}

void ProcessGroup::end_left_behind(const Path& server) {
    std::map<pid_t, Held> targets;
    std::optional<Record> record;
    if (!record_.empty()) {
        const std::lock_guard locked(record_lock);
        if ((record = read_record(record_)))
            take_recorded(*record, targets);
    }

    std::error_code unknown;
    const Path path = std::filesystem::weakly_canonical(server, unknown);
    const Server known{path, file_id(path), interpreter_of(path)};
    for (const Path& process : list_folder("/proc")) {
        const auto id = number_in<pid_t>(process.filename().native());
        if (!id || *id == getpid() || targets.contains(*id) || !is_ours(*id))
            continue;
        if (const auto status = status_of(*id); is_alive(status) && runs(*id, known))
            if (auto held = Held::take(*id, status->start))
                targets.emplace(*id, std::move(*held));
    }

    std::vector<Held> processes;
    for (auto& [id, held] : targets)
        processes.push_back(std::move(held));
    end_now(processes);
    if (record) {
        const std::lock_guard locked(record_lock);
        if (read_record(record_) == record)
            remove_path(record_);
    }
}

} // namespace koralu
