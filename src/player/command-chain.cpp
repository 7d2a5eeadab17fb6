/*
 * Runs a cell's commands one step at a time: each execute_next starts one command, and a wait for
 * silence takes the next step itself after its action.
 */
#include "player/command-chain.h"

namespace koralu {

CommandChain::CommandChain(Player& player, const Property<bool>& speaking) : player_(player), speaking_(speaking) {
    connections_ += speaking.changed.connect([this] { end_wait_if_silent(); });
}

void CommandChain::execute_next(Cell& cell) {
    if (!running()) {
        cell_ = cell.shared_from_this();
        commands_ = cell.commands;
        next_ = 0;
    }
    if (next_ == commands_.size()) {
        commands_.clear();
        cell_.reset();
        return;
    }
    // The chain may end inside this call, so the call has references of its own.
    const auto its_cell = cell_;
    // Counted before the command runs, because the command may itself call execute_next.
    const auto command = commands_[next_++];
    command->execute(player_, *its_cell);
}

void CommandChain::execute_next_when_silent(std::function<void()> action) {
    waiting_ = std::move(action);
    end_wait_if_silent();
}

void CommandChain::drop_waiting_action() {
    // An empty action and not null: null means that there is no wait, and the chain would stop
    // here.
    if (waiting_)
        waiting_ = [] {};
}

void CommandChain::end_wait_if_silent() {
    if (!waiting_ || speaking_())
        return;
    // Emptied before the call, so that a change of speaking during the action cannot run it twice.
    std::exchange(waiting_, nullptr)();
    if (running())
        execute_next(*cell_);
}

} // namespace koralu
