#include "commands/gaze.h"

#include "player/gaze-control.h"
#include "player/player.h"
#include "view/access/access.h"

namespace koralu {

// The run pauses the gaze itself, and ends the pause however it ends. Nobody has to close its window.
void CmdGazeCalib::act(Player& player, Cell&) const {
    player.gaze.calibrate(true);
}

void CmdGazePause::act(Player& player, Cell&) const {
    if (player.gaze.available())
        player.access.gaze.user_pause_gaze = true;
}

} // namespace koralu
