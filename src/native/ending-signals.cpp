/*
 * Turns signals that ask the program to end into main loop callbacks, runs the given function
 * there, then raises the same signal with its default action restored.
 */
#include "native/ending-signals.h"

#include <glib-unix.h>

#include <pthread.h>
#include <unistd.h>

#include <csignal>

namespace koralu {
namespace {

constexpr std::array ASKING_TO_END = {SIGTERM, SIGHUP, SIGINT};

bool is_ignored(int signal) {
    struct sigaction now = {};
    return sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

void handle_by_default(int signal) {
    struct sigaction fatal = {};
    fatal.sa_handler = SIG_DFL;
    sigaction(signal, &fatal, nullptr);
}

} // namespace

EndingSignals::EndingSignals(std::function<void()> ending) : ending_(std::move(ending)) {
    static_assert(std::tuple_size_v<decltype(watches_)> == ASKING_TO_END.size());
    for (std::size_t at = 0; at < ASKING_TO_END.size(); ++at) {
        Watch& watch = watches_[at];
        // GLib is given the address of this element, which stays valid because the object can't be
        // copied or moved.
        watch = {this, ASKING_TO_END[at], 0};
        if (!is_ignored(watch.signal))
            watch.source = g_unix_signal_add(watch.signal, on_signal, &watch);
    }
}

EndingSignals::~EndingSignals() {
    // The last source of a signal gives it back to the system's own handling.
    for (const Watch& watch : watches_)
        if (watch.source)
            g_source_remove(watch.source);
}

gboolean EndingSignals::on_signal(gpointer watch) {
    const Watch& which = *static_cast<const Watch*>(watch);
    which.owner->end(which.signal);
}

void EndingSignals::end(int signal) {
    // This replaces GLib's handlers directly; ignored signals have no source and are passed over.
    for (const Watch& watch : watches_)
        if (watch.source)
            handle_by_default(watch.signal);
    ending_();
    end_by_signal(signal);
}

void end_by_signal(int signal) {
    handle_by_default(signal);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, signal);
    // A blocked signal would only stay pending after `raise`.
    pthread_sigmask(SIG_UNBLOCK, &just_this, nullptr);
    raise(signal);
    // Reached only if the raise did not end the process; for SIGTERM, 128 + 15 gives 143, the
    // status that shells report.
    _exit(128 + signal);
}

} // namespace koralu
