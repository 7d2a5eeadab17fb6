// The commands that remember, show and forget answers.
#pragma once

#include "commands/instant-command.h"

namespace koralu {

class CmdSaveAnswer final : public Registered<CmdSaveAnswer, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdSaveAnswer",
        .package = CommandPackage::ANSWERS,
        .name = N_("Remember answer"),
        .description = N_("Saves the content of the cell to Answers."),
        .image_name = "save_answer",
        .default_cell_text = N_("Remember"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

class CmdShowMoreAnswers final : public Registered<CmdShowMoreAnswers, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdShowMoreAnswers",
        .package = CommandPackage::ANSWERS,
        .name = N_("Show more answers"),
        .description = N_("Displays the next set of answers on the current page."),
        .image_name = "show_more_answers",
        .default_cell_text = N_("Show more"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

class CmdDeleteAllAnswers final : public Registered<CmdDeleteAllAnswers, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdDeleteAllAnswers",
        .package = CommandPackage::ANSWERS,
        .name = N_("Delete all answers"),
        .description = N_("Deletes all existing answers."),
        .image_name = "delete_all_answers",
        .default_cell_text = N_("Delete all"),
    };

private:
    void act(Player& player, Cell& cell) const override;
};

} // namespace koralu
