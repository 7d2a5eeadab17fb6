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
    dialog.form.row(_("Category"), 70, 20).combo(draft.grammar_category).expand();
    const auto noun_row = [&](const char* label) {
        // The row keeps its place, so that the buttons do not move away from under a finger.
        return dialog.form.column()
            .size(-1, 40)
            .row(label, 70, 20)
            .shown_when(ui_is(draft.grammar_category, ConjugationGrammarCategory::NOUN));
    };
    noun_row(_("Person")).combo(draft.noun_person).expand();
    noun_row(_("Number")).combo(draft.noun_number).expand();

    const auto language = dialog.form.link("", [&] { draft.lang = dlg_conjugation_lang(&dialog.window, draft.lang); });
    ui_follow(
        *language, [&] { language->set_label(enum_label(draft.lang())); }, draft.lang);
    return dialog.run();
}

} // namespace koralu
