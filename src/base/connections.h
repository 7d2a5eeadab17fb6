// Owns signal connections, and ends them when it goes.
#pragma once

#include <sigc++/connection.h>

#include <vector>

namespace koralu {

// Collects the connections that an owner adds and disconnects them all on clear() or destruction,
// so no slot runs on a dead owner; copying is barred, as a copy's end would cut the original's
// connections.
class Connections {
public:
    Connections() = default;
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    ~Connections() { clear(); }

    void operator+=(const sigc::connection& connection) { connections_.push_back(connection); }

    void clear() {
        for (auto& connection : connections_)
            connection.disconnect();
        connections_.clear();
    }

private:
    std::vector<sigc::connection> connections_;
};

} // namespace koralu
