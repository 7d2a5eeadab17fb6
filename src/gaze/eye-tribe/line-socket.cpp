/*
 * Connects to a loopback port without blocking and runs the exchange from main loop watches. A
 * watch for writability settles the connecting and gives way to one for input, which gathers bytes
 * into lines. Events are posted to a mailbox instead of calling the listener from within these
 * methods.
 */
#include "gaze/eye-tribe/line-socket.h"

#include "base/text.h"

#include <glibmm/main.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace koralu {
namespace {

constexpr std::size_t MAX_LINE_LENGTH = 64 * 1024;

// At the priority of the posts, so that a flood of input starves neither them nor the drawing.
sigc::connection watch(int fd, Glib::IOCondition condition, std::function<bool()> handler) {
    // Hang-ups and errors wake the handler too, so a refused connection is noticed. A handler that
    // returns false removes its watch.
    return Glib::signal_io().connect([handler = std::move(handler)](Glib::IOCondition) { return handler(); }, fd,
                                     condition | Glib::IO_HUP | Glib::IO_ERR, Glib::PRIORITY_DEFAULT_IDLE);
}

} // namespace

LineSocket::LineSocket(int port, Listener listener)
    : listener_(std::move(listener)), socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    // Sends short lines at once instead of holding them back until earlier data is acknowledged.
    setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    if (connect(socket_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ||
        errno == EINPROGRESS)
        watches_ += watch(socket_.get(), Glib::IO_OUT, [this] { return finish_connecting(); });
    else
        report_closed();
}

void LineSocket::send(const std::string& line) {
    const std::string bytes = line + "\r\n";
    // MSG_NOSIGNAL turns a write to a closed connection into an error; the default SIGPIPE would
    // end the program.
    if (::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0)
        g_message("Could not write to the eye tracker's server: %s", g_strerror(errno));
}

bool LineSocket::finish_connecting() {
    int error = 0;
    socklen_t size = sizeof error;
    // Writability only says that the attempt is over; SO_ERROR tells how it went.
    if (getsockopt(socket_.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
        return report_closed();
    mailbox_.post(listener_.connected);
    // Added after `connected` is posted, so that no line is posted ahead of it.
    watches_ += watch(socket_.get(), Glib::IO_IN, [this] { return receive(); });
    return false;
}

bool LineSocket::receive() {
    char buffer[MAX_LINE_LENGTH];
    const ssize_t count = recv(socket_.get(), buffer, sizeof buffer, 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return true;
    if (count < 0)
        g_message("IOError: %s (%d)", g_strerror(errno), errno);
    if (count <= 0)
        return report_closed();

    for (const char byte : std::string_view(buffer, count)) {
        // A line may span reads: "ab" and then "c\n" give "abc". Beyond the maximum length, bytes
        // are dropped up to the next newline, which bounds the memory used.
        if (byte == '\n')
            mailbox_.post(std::bind(listener_.received, string_trim(std::exchange(unfinished_line_, {}))));
        else if (unfinished_line_.size() < MAX_LINE_LENGTH)
            unfinished_line_ += byte;
    }
    return true;
}

// Gives false, which ends the watch that calls it.
bool LineSocket::report_closed() {
    mailbox_.post(listener_.closed);
    return false;
}

} // namespace koralu
