// A connection to a port of this machine that carries lines of text, and never blocks the main loop.
#pragma once

#include "base/connections.h"
#include "base/mailbox.h"
#include "native/descriptor.h"

#include <string>

namespace koralu {

class LineSocket {
public:
    // These are called from the main loop, in the order of the events, and may destroy the socket.
    struct Listener {
        std::function<void()> connected;
        std::function<void(const std::string& line)> received;
        std::function<void()> closed; // Refused, broken, or ended by the other side.
    };

    LineSocket(int port, Listener listener);

    void send(const std::string& line);

private:
    bool finish_connecting();
    bool receive();
    bool report_closed();

    Listener listener_;
    Descriptor socket_;
    std::string unfinished_line_;
    Mailbox mailbox_;
    Connections watches_;
};

} // namespace koralu
