// Boards that arrive from outside: handed over by a later start of the program, or dropped on its window.
#pragma once

#include "app/launch.h"
#include "base/connections.h"
#include "base/timer.h"

namespace koralu {

class Player;

class IncomingBoards {
public:
    explicit IncomingBoards(Player& player);

    // Brings the window to the front. A board waits for whatever dialog, load or save is under way, and gives way to
    // a later one meanwhile.
    void receive(const Launch& launch);

private:
    void open_when_free(const Launch& launch);
    void open(const Path& file, bool edit);

    Player& player_;
    Timer wait_;
    Connections connections_;
};

} // namespace koralu
