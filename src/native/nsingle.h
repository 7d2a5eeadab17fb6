// Lets only one instance of the program run for each user, and carries a later start's command line to it.
#pragma once

#include "base/connections.h"
#include "base/files.h"
#include "base/mailbox.h"
#include "native/descriptor.h"

#include <sigc++/sigc++.h>

namespace koralu {

// The running instance is the one that holds a lock, which the system gives to one process and takes back at its
// death. It needs no GTK.
class NSingle {
public:
    using Arguments = std::vector<std::string>;

    explicit NSingle(const std::string& channel);

    // True when another instance runs; it has been sent the arguments, byte for byte, so make file names absolute.
    // Otherwise this one is the running instance for as long as the object lives.
    bool peek(const Arguments& arguments);

    // On the main loop.
    sigc::signal<void(const Arguments&)> received;

private:
    bool send(const Arguments& arguments) const;
    void listen();
    void receive();

    Path socket_path_;
    Descriptor lock_;
    Descriptor socket_;
    Mailbox mailbox_;
    Connections connections_;
};

} // namespace koralu
