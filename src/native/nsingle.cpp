#include "native/nsingle.h"

#include "base/text.h"
#include "base/timer.h"

#include <glibmm/main.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cstring>
#include <thread>

namespace koralu {
namespace {

constexpr std::size_t LONGEST_MESSAGE = 64 * 1024;

Descriptor new_socket() {
    return Descriptor(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
}

// `call` is `bind` or `connect`.
bool attach(auto call, const Descriptor& socket, const Path& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    return g_strlcpy(address.sun_path, path.c_str(), sizeof address.sun_path) < sizeof address.sun_path &&
           call(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

bool is_from_this_user(msghdr& message) {
    const cmsghdr* header = CMSG_FIRSTHDR(&message);
    if (!header || header->cmsg_type != SCM_CREDENTIALS)
        return false;
    ucred sender;
    std::memcpy(&sender, CMSG_DATA(header), sizeof sender);
    return sender.uid == getuid();
}

} // namespace

NSingle::NSingle(const std::string& channel) : socket_path_(Path(g_get_user_runtime_dir()) / channel) {}

bool NSingle::peek(const Arguments& arguments) {
    make_folder(socket_path_.parent_path());
    lock_ =
        Descriptor(open((socket_path_.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    // The holder of the lock may be about to listen, or about to leave.
    for (int attempt = 0; attempt < 300; ++attempt) {
        if (flock(lock_.get(), LOCK_EX | LOCK_NB) == 0) {
            listen();
            return false;
        }
        // Where there can be no lock, two instances are better than none.
        if (errno != EWOULDBLOCK)
            return false;
        if (send(arguments))
            break;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

bool NSingle::send(const Arguments& arguments) const {
    // No argument can hold a NUL.
    const std::string text = string_join(arguments, std::string_view("\0", 1));
    const Descriptor socket = new_socket();
    return attach(connect, socket, socket_path_) && ::send(socket.get(), text.data(), text.size(), MSG_NOSIGNAL) >= 0;
}

void NSingle::listen() {
    socket_ = new_socket();
    const int on = 1;
    setsockopt(socket_.get(), SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
    unlink(socket_path_.c_str());
    if (!attach(bind, socket_, socket_path_)) {
        g_warning("nsingle: Could not listen at %s", socket_path_.c_str());
        return;
    }
    connections_ += Glib::signal_io().connect(
        [this](Glib::IOCondition) {
            receive();
            return true;
        },
        socket_.get(), Glib::IO_IN);
}

void NSingle::receive() {
    std::string text(LONGEST_MESSAGE, '\0');
    iovec buffer{text.data(), text.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
    msghdr message{nullptr, 0, &buffer, 1, control, sizeof control, 0};
    const ssize_t size = recvmsg(socket_.get(), &message, MSG_CMSG_CLOEXEC);
    if (size < 0 || (message.msg_flags & MSG_TRUNC) || !is_from_this_user(message))
        return;
    text.resize(size);
    // A listener may run a dialog, and the socket is not watched until this returns.
    mailbox_.post([this, arguments = string_split(text, '\0')] { received.emit(arguments); });
}

} // namespace koralu
