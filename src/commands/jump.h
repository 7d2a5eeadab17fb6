// The commands that turn the page, if need be only once the bar has finished speaking.
#pragma once

#include "model/command.h"

namespace koralu {

class JumpCommand : public Command {
public:
    Property<bool> wait_speak_done = true;

    static void each_field(auto visit) { visit("wait_speak_done", &JumpCommand::wait_speak_done); }

    void execute(Player& player, Cell& cell) final;

private:
    virtual void jump(Player& player) const = 0;
};

class CmdJump final : public Registered<CmdJump, JumpCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdJump",
        .package = CommandPackage::PAGES,
        .name = N_("Jump to a page"),
        .description =
            N_("Jumps to a different page. Use this command to divide your board into categories or contexts."),
        .image_name = "jump",
        .default_cell_text = N_("Jump"),
    };

    Property<int> page_index = -1; // One that no page has leads nowhere.

    static void each_field(auto visit) {
        visit("page_index", &CmdJump::page_index);
        visit("wait_speak_done", &CmdJump::wait_speak_done);
    }

    std::string to_string(Player& player, const Cell& cell) const override;
    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;

private:
    void jump(Player& player) const override;
};

class CmdJumpBack final : public Registered<CmdJumpBack, JumpCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdJumpBack",
        .package = CommandPackage::PAGES,
        .name = N_("Jump back"),
        .description = N_("Jumps to the previous page."),
        .image_name = "jump_back",
        .default_cell_text = N_("Back"),
    };

    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;

private:
    void jump(Player& player) const override;
};

class CmdJumpHome final : public Registered<CmdJumpHome, JumpCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdJumpHome",
        .package = CommandPackage::PAGES,
        .name = N_("Jump home"),
        .description = N_("Jumps to the first page of the board."),
        .image_name = "jump_home",
        .default_cell_text = N_("Home"),
    };

    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;

private:
    void jump(Player& player) const override;
};

class CmdJumpNext final : public Registered<CmdJumpNext, JumpCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdJumpNext",
        .package = CommandPackage::PAGES,
        .name = N_("Jump to next page"),
        .description = N_("Jumps to the next page of the board, based on to the page list."),
        .image_name = "jump_next",
        .default_cell_text = NC_("page", "Next"),
    };

    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;

private:
    void jump(Player& player) const override;
};

class CmdJumpPrev final : public Registered<CmdJumpPrev, JumpCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdJumpPrev",
        .package = CommandPackage::PAGES,
        .name = N_("Jump to previous page"),
        .description = N_("Jumps to the previous page of the board, based on to the page list."),
        .image_name = "jump_prev",
        .default_cell_text = NC_("page", "Previous"),
    };

    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;

private:
    void jump(Player& player) const override;
};

} // namespace koralu
