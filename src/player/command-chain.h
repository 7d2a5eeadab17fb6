// Runs the commands of one cell, one after another, each when the one before has handed back.
#pragma once

#include "base/connections.h"
#include "model/cell.h"

#include <functional>

namespace koralu {

class CommandChain {
public:
    CommandChain(Player& player, const Property<bool>& speaking);

    bool running() const { return cell_ != nullptr; }

    // `cell` matters only when no chain is running.
    void execute_next(Cell& cell);
    void execute_next_when_silent(std::function<void()> action);
    // The wait still ends in the next command, but without its action.
    void drop_waiting_action();

private:
    void end_wait_if_silent();

    Player& player_;
    const Property<bool>& speaking_;
    // A command may replace the board, so the chain holds on to its cell and to the commands as they were.
    std::shared_ptr<Cell> cell_;
    Cell::Commands commands_;
    std::size_t next_ = 0;
    std::function<void()> waiting_;
    Connections connections_;
};

} // namespace koralu
