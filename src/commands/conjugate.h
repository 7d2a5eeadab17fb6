// The command that sets the person, number or tense in which verb cells are shown.
#pragma once

#include "commands/instant-command.h"
#include "language/grammar.h"

namespace koralu {

class CmdConjugate final : public Registered<CmdConjugate, InstantCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdConjugate",
        .package = CommandPackage::AAC,
        .name = N_("Conjugate"),
        .description = N_("Modifies the tense, person or number of the verbs on the board."),
        .image_name = "conjugate",
        .default_cell_text = N_("Conjugate"),
    };

    Property<bool> change_person = false;
    Property<ConjugationPerson> person = ConjugationPerson::FIRST;
    Property<bool> change_number = false;
    Property<ConjugationNumber> number = ConjugationNumber::SINGULAR;
    Property<bool> change_tense = false;
    Property<ConjugationTense> tense = ConjugationTense::INFINITIVE;

    static void each_field(auto visit) {
        visit("change_person", &CmdConjugate::change_person);
        visit("person", &CmdConjugate::person);
        visit("change_number", &CmdConjugate::change_number);
        visit("number", &CmdConjugate::number);
        visit("change_tense", &CmdConjugate::change_tense);
        visit("tense", &CmdConjugate::tense);
    }

    std::string to_string(Player& player, const Cell& cell) const override;
    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;

private:
    void act(Player& player, Cell& cell) const override;
};

} // namespace koralu
