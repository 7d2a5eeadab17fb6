#include "commands/bar.h"

#include "bar/bar.h"
#include "player/player.h"

namespace koralu {

void CmdReadBar::act(Player& player, Cell&) const {
    player.bar.read_all();
}

void CmdBackspaceBar::act(Player& player, Cell&) const {
    player.bar.backspace();
}

void CmdClearBar::act(Player& player, Cell&) const {
    player.bar.clear();
}

} // namespace koralu
