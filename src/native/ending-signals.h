// How the program ends when it is asked to from outside: by `kill` or the end of the desktop session (SIGTERM), by the
// terminal that started it closing (SIGHUP), or by Ctrl+C there (SIGINT).
#pragma once

#include <glib.h>

#include <array>
#include <functional>

namespace koralu {

// While it lives, those signals are taken on the main loop, inside a dialog's too: `ending` runs there, and then the
// signal ends the process as it would have without this. From the first signal on, another one ends the process at
// once, so that it is not lost when `ending` hangs. A signal that the program was started to ignore, as under nohup,
// stays ignored. Make it on the main thread.
class EndingSignals {
public:
    explicit EndingSignals(std::function<void()> ending);
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;
    // From then on, the signals end the process at once.
    ~EndingSignals();

private:
    struct Watch {
        EndingSignals* owner = nullptr;
        int signal = 0;
        guint source = 0; // None for a signal that stays ignored.
    };
    static gboolean on_signal(gpointer watch);
    [[noreturn]] void end(int signal);

    std::function<void()> ending_;
    std::array<Watch, 3> watches_;
};

// Ends the process as this signal does when nothing handles it, so that whoever sent it, or waits for the process,
// sees that it did. It only makes system calls, so a signal handler may call it.
[[noreturn]] void end_by_signal(int signal);

} // namespace koralu
