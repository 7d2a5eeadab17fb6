#include "text-content/static.h"

#include "language/conjugation/conjugation.h"
#include "pickers/conjugation-lang.h"
#include "pickers/settings-dialog.h"

namespace koralu {

void TextContentStatic::update_content(Player& player, Cell& cell) {
    const bool conjugated = grammar_category() == ConjugationGrammarCategory::VERB && !player.edit_mode();
    cell.text = conjugated ? player.conjugation.conjugate(lang, text) : text();
}

// Only the grammar: the cell editor edits the text itself.
bool TextContentStatic::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    SettingsDialog dialog(*this, player, parent, cell, _("Grammar"));
    FixedText& draft = dialog.draft;
    // A hidden row keeps its place, so that the buttons do not move away from under a finger.
    const UiForm rows = dialog.form.column();
    const auto row = [&](const char* label) { return rows.column().size(-1, 40).row(label, 70, 20); };
    const UiCondition is_noun = ui_is(draft.grammar_category, ConjugationGrammarCategory::NOUN);
    row(_("Category")).combo(draft.grammar_category).expand();
    row(_("Person")).shown_when(is_noun).combo(draft.noun_person).expand();
    row(C_("grammatical number", "Number")).shown_when(is_noun).combo(draft.noun_number).expand();

    const auto language = dialog.form.link("", [&] { draft.lang = dlg_conjugation_lang(&dialog.window, draft.lang); });
    ui_follow(
        *language, [&] { language->set_label(enum_label(draft.lang())); }, draft.lang);
    return dialog.run();
}

} // namespace koralu
