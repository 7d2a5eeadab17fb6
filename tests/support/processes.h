// Other processes as the system shows them, for the tests of what the program ends and what it leaves alone.
#pragma once

#include "base/files.h"
#include "base/text.h"
#include "support/main-loop.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <sys/types.h>

#include <sstream>

namespace koralu::test {

inline Path proc(pid_t id) {
    return "/proc/" + std::to_string(id);
}

// Whether the process runs still, rather than waiting, ended, to be reaped.
inline bool lives(pid_t id) {
    const std::string stat = read_file(proc(id) / "stat").value_or("");
    const auto state = stat.rfind(')');
    return state != std::string::npos && stat.size() > state + 2 && stat[state + 2] != 'Z';
}

// Whether a process of this group runs still.
inline bool group_lives(pid_t group) {
    for (const Path& process : list_folder("/proc")) {
        const pid_t id = std::atoi(process.filename().c_str());
        if (id <= 0)
            continue;
        // The group is the fifth field, after the program's name, which may hold anything.
        const std::string stat = read_file(proc(id) / "stat").value_or("");
        std::istringstream fields(stat.substr(stat.rfind(')') + 1));
        char state = 0;
        pid_t parent = 0, in_group = 0;
        if (fields >> state >> parent >> in_group && in_group == group && lives(id))
            return true;
    }
    return false;
}

// Waits for a process number that a program writes to a file.
inline pid_t pid_in(const Path& file) {
    EXPECT_TRUE(run_until([&] { return !read_file(file).value_or("").empty(); }));
    return std::atoi(read_file(file).value_or("0").c_str());
}

// The processes whose executable is this file.
inline std::vector<pid_t> processes_running(const Path& program) {
    std::vector<pid_t> found;
    for (const Path& process : list_folder("/proc")) {
        std::error_code unreadable;
        if (std::filesystem::read_symlink(process / "exe", unreadable) == program)
            found.push_back(std::atoi(process.filename().c_str()));
    }
    return found;
}

// Its arguments, each followed by a blank.
inline std::string command_line(pid_t id) {
    return string_replace(read_file(proc(id) / "cmdline").value_or(""), std::string(1, '\0'), " ");
}

// Only the system's own programs on the search path: a python3 found elsewhere may be a wrapper of its own.
class SystemPath {
public:
    SystemPath() { g_setenv("PATH", "/usr/bin:/bin", true); }
    SystemPath(const SystemPath&) = delete;
    SystemPath& operator=(const SystemPath&) = delete;
    ~SystemPath() { g_setenv("PATH", path_.c_str(), true); }

private:
    const std::string path_ = g_getenv("PATH");
};

} // namespace koralu::test
