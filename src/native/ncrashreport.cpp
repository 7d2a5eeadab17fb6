#include "native/ncrashreport.h"

#include "native/descriptor.h"

#include <glib.h>

#include <execinfo.h>
#include <fcntl.h>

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
    if (_Fork() != 0)
        return;
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    close_range(STDERR_FILENO + 1, UINT_MAX, 0);
    execl(program_path, program_path, CRASH_NOTICE_OPTION, nullptr);
    _exit(1);
}

void on_crash(int, siginfo_t* cause, void*) {
    // A second thread that crashes waits for the first to end the process, and the alarm ends a report that hangs.
    while (crashed.test_and_set())
        pause();
    alarm(5);
    write_dump(*cause);
    start_notice();
    _exit(0);
}

} // namespace

void ncrashreport_init(const Path& dump_file) {
    std::error_code error;
    g_strlcpy(dump_path, dump_file.c_str(), sizeof dump_path);
    g_strlcpy(program_path, std::filesystem::read_symlink("/proc/self/exe", error).c_str(), sizeof program_path);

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
