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
    // While the group runs, `record` names it: its number and when its leader started, so that a run that is killed
    // before it can end the group lets the next run end it. Without a record, nothing is kept.
    explicit ProcessGroup(Path record = {}) : record_(std::move(record)) {}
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

    // Ends, in the same way, what an earlier run may have left: the group that the record names, as long as its
    // leader is still the process that was recorded, and each process of this user that runs `server`. A process runs
    // it when its executable is that file, or when it is the interpreter that the script's first line names, started
    // on that very file as the system starts a script. Nothing else counts, whatever its name or command line, and
    // another user's process is never touched. Returns once they have gone, or have been killed.
    void end_left_behind(const Path& server);

private:
    const Path record_;
    pid_t leader_ = 0; // Ours, and reaped only once its group has gone, so that no other group can take its number.
    unsigned long long leader_start_ = 0;
    std::jthread ending_;
};

} // namespace koralu
