// crasher DUMP HOW: crashes in the named way, with the crash handler installed.
#include "native/ncrashreport.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

namespace {

[[gnu::noinline]] int descend(int depth) {
    volatile char frame[1024] = {};
    return depth < 0 ? 0 : descend(depth + 1) + frame[depth % sizeof frame];
}

} // namespace

int main(int, char** argv) {
    if (argv[1] == std::string_view(koralu::CRASH_NOTICE_OPTION))
        return std::puts("notice") < 0;

    koralu::ncrashreport_init(argv[1]);
    const std::string_view how = argv[2];
    if (how == "abort")
        std::abort();
    if (how == "thread")
        std::thread([] { std::raise(SIGSEGV); }).join();
    if (how == "thread-overflow")
        std::thread([] { descend(0); }).join();
    if (how == "hang") {
        // The report's complaint goes to a pipe that is full and that nobody reads.
        int ends[2];
        if (pipe(ends) != 0 || dup2(ends[1], STDERR_FILENO) < 0)
            return 2;
        fcntl(STDERR_FILENO, F_SETFL, O_NONBLOCK);
        while (write(STDERR_FILENO, "full", 4) > 0) {
        }
        fcntl(STDERR_FILENO, F_SETFL, 0);
        std::abort();
    }
    return descend(0) + 1;
}
