// The commands that open something outside the board. A path near the board is stored so that the two can move
// together.
#pragma once

#include "commands/instant-command.h"

namespace koralu {

// The target and its parameters are separate settings, and only the target is treated as a path
// that may be stored relative to the board.
class CmdShellExecute final : public Registered<CmdShellExecute, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdShellExecute",
        .package = CommandPackage::MISC,
        .name = N_("Launch application"),
        .description = N_("Launches an external program, document or link."),
        .image_name = "shell_execute",
    };

    // May be a path, a program name or a URL. If it is empty, nothing is launched.
    Property<std::string> uri;
    Property<std::string> parameters;

    // The name "uri" is also the key that loading and saving use for the link, so it must be the
    // same in both places.
    static void each_field(auto visit) {
        visit("parameters", &CmdShellExecute::parameters);
        visit("uri", &CmdShellExecute::uri);
    }

    std::string to_string(Player& player, const Cell& cell) const override;
    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;
    // Overridden to turn a relative path into a full one once the fields are read; saving does the
    // reverse.
    void load_from_file(const BoardBoardFile& file, const std::string& group) override;
    void save_to_file(BoardBoardFile& file, const std::string& group) const override;

private:
    void act(Player& player, Cell& cell) const override;
};

// The new board takes the place of the present one, so act first needs a yes from
// confirm_close_board.
class CmdOpenBoard final : public Registered<CmdOpenBoard, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdOpenBoard",
        .package = CommandPackage::MISC,
        .name = N_("Open board"),
        .description = N_("Load an existing board."),
        .image_name = "open_board",
        .default_cell_text = N_("Open"),
    };

    // Holds the full path after loading, even when the board file has a relative one.
    Property<std::string> filename;

    static void each_field(auto visit) { visit("filename", &CmdOpenBoard::filename); }

    std::string to_string(Player& player, const Cell& cell) const override;
    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;
    void load_from_file(const BoardBoardFile& file, const std::string& group) override;
    void save_to_file(BoardBoardFile& file, const std::string& group) const override;

private:
    void act(Player& player, Cell& cell) const override;
};

} // namespace koralu
