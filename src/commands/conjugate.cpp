#include "commands/conjugate.h"

#include "base/timer.h"
#include "config/settings.h"
#include "language/conjugation/conjugation.h"
#include "pickers/settings-dialog.h"

namespace koralu {
namespace {

// Offers the five everyday tenses, and behind "More..." all that the language has.
class TenseCombo : public UiComboBox {
public:
    TenseCombo(Property<ConjugationTense>& tense, I18nLang lang)
        : UiComboBox({500, 30}), tense_(tense), stored_(tense) {
        offer(Conjugation::tense_list_simple(), conjugation_tense_name_simple, true);
        selected.changed.connect([this, lang] {
            if (selected() >= std::ssize(tenses_)) // The rows must not go while GTK is still choosing among them.
                widen_.when_idle([this, lang] {
                    offer(Conjugation::tense_list_full(lang), conjugation_tense_name_with_example, false);
                });
            else if (selected() >= 0)
                tense_ = tenses_[selected()];
        });
    }

private:
    // The command's own tense is always among them, and is the one selected.
    void offer(std::span<const ConjugationTense> tenses, const char* (*name)(ConjugationTense), bool has_more) {
        selected = -1;
        tenses_.assign(tenses.begin(), tenses.end());
        const int position = int(std::ranges::find(tenses_, stored_) - tenses_.begin());
        if (position == std::ssize(tenses_))
            tenses_.push_back(stored_);

        auto names = ui_rows(tenses_, [&](ConjugationTense tense) { return _(name(tense)); });
        if (has_more)
            names.push_back({std::string(_("More")) + "..."});
        set_rows(std::move(names));
        selected = position;
    }

    Property<ConjugationTense>& tense_;
    const ConjugationTense stored_;
    std::vector<ConjugationTense> tenses_;
    Timer widen_;
};

} // namespace

void CmdConjugate::act(Player& player, Cell&) const {
    if (change_person)
        player.conjugation.person = person;
    if (change_number)
        player.conjugation.number = number;
    if (change_tense)
        player.conjugation.tense = tense;
    player.refresh_text_contents(ContentKind::STATIC);
}

std::string CmdConjugate::to_string(Player&, const Cell&) const {
    std::vector<std::string> parts;
    if (change_person)
        // TRANSLATORS: After "First", "Second" or "Third" and a space, in "Conjugate in first person plural".
        parts.push_back(string_printf("%s %s", _(enum_label(person())), _("person")));
    if (change_number)
        parts.emplace_back(_(enum_label(number())));
    if (change_tense)
        parts.emplace_back(_(conjugation_tense_name_simple(tense)));
    // TRANSLATORS: Followed by a space and, in lower case and with spaces between, what it sets: the person ("first
    // person"), the number ("plural") and the tense, as in "Conjugate in first person plural present".
    return _("Conjugate in") + (" " + string_lower(string_join(parts, " ")));
}

bool CmdConjugate::configure(Player& player, Gtk::Window& parent, Cell& cell) {
    SettingsDialog dialog(*this, player, parent, cell);
    CmdConjugate& draft = dialog.draft;
    const auto option = [&](const char* label, Property<bool>& change) {
        const UiForm column = dialog.form.column();
        column.check(label, change);
        return column.column().sensitive_when(change);
    };
    option(_("Change person"), draft.change_person).combo(draft.person);
    option(_("Change number"), draft.change_number).combo(draft.number);
    option(_("Change tense"), draft.change_tense).make<TenseCombo>(draft.tense, player.settings.language());
    dialog.form.separator();
    return dialog.run();
}

} // namespace koralu
