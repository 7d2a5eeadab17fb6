// Lines to and from Speech Dispatcher, in its protocol SSIP.
#pragma once

#include "base/scope.h"
#include "base/timer.h"

#include <gio/gio.h>

#include <optional>
#include <stop_token>
#include <vector>

namespace koralu {

// libspeechd says where the server is, but the talking is done here: the library waits without a limit for a server
// that hangs, and does not tell when one has died.
class SsipConnection {
public:
    struct Message {
        int code = 0;
        std::vector<std::string> data; // Without the last line, which only names the code.

        bool is_event() const { return code / 100 == 7; }
    };

    bool open(std::stop_token stop);
    bool is_open() const { return connection_ != nullptr; }
    void close();
    // Whether the server closed the last connection, rather than this side for want of an answer.
    bool was_dropped() const { return dropped_; }

    // The data of the reply; nothing when the command was refused. Without any reply the connection is closed.
    std::optional<std::vector<std::string>> ask(const std::string& command, std::stop_token stop);
    // Nothing when the time is up, a stop is requested or the connection has broken.
    std::optional<Message> receive(Duration limit, std::stop_token stop);

private:
    std::optional<std::string> read_line(std::chrono::steady_clock::time_point deadline, std::stop_token stop);
    GSocket* socket() const { return g_socket_connection_get_socket(connection_.get()); }

    Handle<GSocketConnection, g_object_unref> connection_;
    std::string unread_;
    Message partial_;
    bool dropped_ = false;
};

} // namespace koralu
