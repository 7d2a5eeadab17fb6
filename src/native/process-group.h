// A server that the program starts and ends, with whatever that server starts in turn, and the ending of the servers
// that an earlier run left behind.
#pragma once

#include "base/files.h"

#include <sys/types.h>

#include <thread>

namespace koralu {

// A program started in a process group of its own. Ending it ends the whole group: each process is asked to stop,
// and what is left after a short grace is killed.
class ProcessGroup {
public:
    ProcessGroup() = default;
    ProcessGroup(const ProcessGroup&) = delete;
    ProcessGroup& operator=(const ProcessGroup&) = delete;
    // Waits out the grace of what it ends.
    ~ProcessGroup();

    // Ends the group that it holds first. False if the program could not be started.
    bool start(const std::vector<std::string>& arguments);
    // Asks at once, and kills after the grace on a thread of its own, so it does not wait.
    void end();

    // The program that it started, which leads the group; 0 when it holds none.
    pid_t leader() const { return leader_; }

    // Ends, in the same way, each process of this user but ours that runs `server`, and the group that each leads.
    // A process runs it when its executable is that file, or when it is the interpreter that the script's first line
    // names (also through `env`, and `env -S` with its arguments), running that script, or when it runs what the
    // script's last command `exec`s; a program that only reads the file is none. Returns once they have gone, or
    // have been killed.
    static void end_others_running(const Path& server);

private:
    pid_t leader_ = 0; // Ours, and reaped only once its group has gone, so that no other group can take its number.
    std::jthread ending_;
};

} // namespace koralu
