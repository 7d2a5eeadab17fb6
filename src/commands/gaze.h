// The commands with which someone manages their eye tracker without help. Without gaze control they do nothing.
#pragma once

#include "commands/instant-command.h"

namespace koralu {

class CmdGazeCalib final : public Registered<CmdGazeCalib, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdGazeCalib",
        .package = CommandPackage::MISC,
        .name = N_("Run gaze calibration"),
        .description = N_("Starts the gaze control calibration process."),
        .image_name = "gaze_calib",
        .default_cell_text = N_("Calibrate"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

class CmdGazePause final : public Registered<CmdGazePause, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdGazePause",
        .package = CommandPackage::MISC,
        .name = N_("Pause gaze control"),
        .description = N_("Pauses gaze control temporarily."),
        .image_name = "gaze_pause",
        .default_cell_text = N_("Pause"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

} // namespace koralu
