// The base of every command that has nothing to wait for. It hands back, so that none of them can forget to.
#pragma once

#include "model/command.h"

namespace koralu {

class InstantCommand : public Command {
public:
    void execute(Player& player, Cell& cell) final;

private:
    virtual void act(Player& player, Cell& cell) const = 0;
};

} // namespace koralu
