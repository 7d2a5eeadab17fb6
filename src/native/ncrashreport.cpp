#include "native/ncrashreport.h"

#include "native/descriptor.h"
#include "native/ending-signals.h"

#include <glib.h>

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <atomic>
#include <charconv>
#include <climits>
#include <csignal>

// The heap and any lock may be what broke, so the handler keeps to system calls and to memory set aside here.

namespace koralu {
namespace {

char dump_path[PATH_MAX];
char program_path[PATH_MAX];
alignas(16) char handler_stack[128 * 1024];
std::atomic_flag crashed;
std::atomic_flag notice_started;
std::atomic<int> crash_signal;
std::atomic<bool> installed;

// What each thread's handler runs on, when the crash is that thread's stack overflowing.
constexpr std::size_t THREAD_HANDLER_STACK = 64 * 1024;

void put(int file, std::string_view text) {
    [[maybe_unused]] const auto written = write(file, text.data(), text.size());
}

void put_line(int file, std::string_view label, std::uintptr_t number, int base = 10) {
    char digits[24];
    put(file, label);
    put(file, {digits, std::to_chars(digits, std::end(digits), number, base).ptr});
    put(file, "\n");
}

void write_dump(const siginfo_t& cause) {
    unlink(dump_path);
    const Descriptor dump(open(dump_path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!dump)
        return put_line(STDERR_FILENO, "create_mini_dump: ", errno);

    put_line(dump.get(), "Signal: ", cause.si_signo);
    put_line(dump.get(), "Address: 0x", reinterpret_cast<std::uintptr_t>(cause.si_addr), 16);
    put_line(dump.get(), "Thread: ", gettid());

    put(dump.get(), "\nBacktrace:\n");
    void* frames[128];
    backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), dump.get());

    put(dump.get(), "\nModules:\n");
    const Descriptor maps(open("/proc/self/maps", O_RDONLY | O_CLOEXEC));
    char bytes[4096];
    for (ssize_t count; (count = read(maps.get(), bytes, sizeof bytes)) > 0;)
        put(dump.get(), {bytes, static_cast<std::size_t>(count)});
}

void start_notice() {
    // Unlike `fork`, this runs no library's handlers and takes no lock.
    if (notice_started.test_and_set() || _Fork() != 0)
        return;
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    close_range(STDERR_FILENO + 1, UINT_MAX, 0);
    execl(program_path, program_path, CRASH_NOTICE_OPTION, nullptr);
    _exit(1);
}

// The process ends as the signal would have ended it, so that whoever started it sees that it failed. A core file
// would hold the user's messages, and is not written.
[[noreturn]] void end_by(int signal) {
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    end_by_signal(signal);
}

// A report that hangs is given up, on whichever thread the alarm arrives.
void on_report_hang(int) {
    start_notice();
    end_by(crash_signal);
}

void on_crash(int signal, siginfo_t* cause, void*) {
    // A second thread that crashes waits for the first to end the process.
    while (crashed.test_and_set())
        pause();
    crash_signal = signal;
    struct sigaction hang = {};
    hang.sa_handler = on_report_hang;
    hang.sa_flags = SA_ONSTACK;
    sigaction(SIGALRM, &hang, nullptr);
    alarm(5);
    write_dump(*cause);
    start_notice();
    end_by(signal);
}

// Gives the thread a stack for the handler unless it has one, and takes it back when the thread ends.
class ThreadHandlerStack {
public:
    ThreadHandlerStack() {
        stack_t current{};
        if (!installed || sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE))
            return;
        void* memory = mmap(nullptr, THREAD_HANDLER_STACK, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        const stack_t own{.ss_sp = memory, .ss_flags = 0, .ss_size = THREAD_HANDLER_STACK};
        if (memory != MAP_FAILED && sigaltstack(&own, nullptr) == 0)
            memory_ = memory;
        else if (memory != MAP_FAILED)
            munmap(memory, THREAD_HANDLER_STACK);
    }
    ThreadHandlerStack(const ThreadHandlerStack&) = delete;
    ThreadHandlerStack& operator=(const ThreadHandlerStack&) = delete;
    ~ThreadHandlerStack() {
        if (!memory_)
            return;
        const stack_t none{.ss_sp = nullptr, .ss_flags = SS_DISABLE, .ss_size = 0};
        sigaltstack(&none, nullptr);
        munmap(memory_, THREAD_HANDLER_STACK);
    }

private:
    void* memory_ = nullptr;
};

struct ThreadStart {
    void* (*run)(void*);
    void* argument;
};

void* run_with_handler_stack(void* start) {
    const ThreadStart what = *static_cast<ThreadStart*>(start);
    delete static_cast<ThreadStart*>(start);
    // Thread-local, so that it goes also when the thread ends by `pthread_exit`.
    thread_local const ThreadHandlerStack stack;
    return what.run(what.argument);
}

} // namespace

void ncrashreport_init(const Path& dump_file) {
    std::error_code error;
    g_strlcpy(dump_path, dump_file.c_str(), sizeof dump_path);
    g_strlcpy(program_path, std::filesystem::read_symlink("/proc/self/exe", error).c_str(), sizeof program_path);
    installed = true;

    // The first backtrace loads a library, which the handler could not do safely.
    void* frame;
    backtrace(&frame, 1);

    // A stack of its own lets the handler run when the crash is a stack overflow.
    const stack_t stack{.ss_sp = handler_stack, .ss_flags = 0, .ss_size = sizeof handler_stack};
    sigaltstack(&stack, nullptr);

    struct sigaction action = {};
    action.sa_sigaction = on_crash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP})
        sigaction(signal, &action, nullptr);
}

} // namespace koralu

// Every thread of the process begins here, those of the libraries too, since a program's own definition comes
// before the system's.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                              void* argument) {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (!koralu::installed)
        return create(thread, attributes, run, argument);
    auto* start = new (std::nothrow) koralu::ThreadStart{run, argument};
    if (!start)
        return EAGAIN;
    const int error = create(thread, attributes, koralu::run_with_handler_stack, start);
    if (error != 0)
        delete start;
    return error;
}
