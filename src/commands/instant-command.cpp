#include "commands/instant-command.h"

#include "player/player.h"

namespace koralu {

void InstantCommand::execute(Player& player, Cell& cell) {
    act(player, cell);
    player.execute_next(cell);
}

} // namespace koralu
