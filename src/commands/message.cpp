#include "commands/message.h"

#include "bar/bar.h"
#include "bar/notes.h"
#include "base/text.h"
#include "commands/sound-row.h"
#include "config/preferences.h"
#include "language/conjugation/conjugation.h"
#include "language/dictionary.h"
#include "model/cell.h"
#include "player/player.h"

namespace koralu {
namespace {

std::string on_one_line(const std::string& text) {
    return string_replace(text, "\n", " ");
}

// The cell that offers to add the typed word shows it after a plus sign, which is not to be said.
std::string take_prediction(Player& player, const Cell& cell) {
    const Prediction& prediction = player.bar.prediction();
    if (cell.text_content()->index != prediction.word_to_add_index)
        return cell.text;
    std::string word = prediction.word_to_add;
    player.dictionary.add(word);
    return word;
}

// While either preference is on, every word cell has the page's verbs shown anew, whether or not it changed them.
void follow_grammar(Player& player, const FixedText& said) {
    const Preferences& preferences = player.preferences;
    if (!preferences.conjugate_to_cell_grammar && !preferences.conjugate_auto_back_to_infinitive)
        return;
    Conjugation& conjugation = player.conjugation;
    if (said.grammar_category() == ConjugationGrammarCategory::VERB && preferences.conjugate_auto_back_to_infinitive) {
        conjugation.tense = ConjugationTense::INFINITIVE;
    } else if (said.grammar_category() == ConjugationGrammarCategory::NOUN && preferences.conjugate_to_cell_grammar) {
        conjugation.person = said.noun_person;
        conjugation.number = said.noun_number;
        if (conjugation.tense() == ConjugationTense::INFINITIVE)
            conjugation.tense = ConjugationTense::INDICATIVE_PRESENT_SIMPLE;
    }
    player.refresh_text_contents(ContentKind::STATIC);
}

} // namespace

std::optional<Picture> TokenCommand::picture_for(const Cell& cell) const {
    return use_cell_image ? cell.picture() : picture();
}

void CmdSay::act(Player& player, Cell& cell) const {
    if (cell.content_kind() == ContentKind::NOTES) {
        if (const NotesNote* note = player.notes.note(cell.text_content()->index))
            note->add_to_bar(player.bar);
        return;
    }

    // A copy, since a prediction cell's caption changes with the bar.
    const bool predicted = cell.content_kind() == ContentKind::TEXT_PREDICT;
    const std::string chosen = !use_cell_text ? text() : predicted ? take_prediction(player, cell) : cell.text();
    const std::string message = on_one_line(chosen);
    if (!message.empty() || (use_sound && sound())) {
        if (predicted)
            player.bar.make_way_for(message);
        player.bar.add(message, picture_for(cell), use_sound ? BarTokenType::AUDIO : BarTokenType::WORDS, sound);
    }
    if (const FixedText* fixed = cell.fixed_text())
        follow_grammar(player, *fixed);
}

std::string CmdSay::to_string(Player&, const Cell&) const {
    if (use_sound)
        return sound() ? describe_playing(*sound()) : _("Play a sound");
    return use_cell_text ? _("Say cell text")
                         // TRANSLATORS: Followed by a space and the message in single quotes.
                         : _("Say") + (" '" + on_one_line(text) + "'");
}

// A sound that is not in use would only make the board larger.
void CmdSay::save_to_file(BoardBoardFile& file, const std::string& group) const {
    CmdSay stored = *this;
    if (!use_sound)
        stored.sound = std::nullopt;
    stored.Registered::save_to_file(file, group);
}

void CmdType::act(Player& player, Cell& cell) const {
    player.bar.add(use_cell_text ? cell.text() : letters(), picture_for(cell), BarTokenType::LETTERS);
}

std::string CmdType::to_string(Player&, const Cell&) const {
    if (use_cell_text)
        return _("Type cell text");
    const std::string shown = string_replace(letters(), "\n", "");
    return string_printf("%s '%s'", _("Type"), (shown == " " ? string_printf("(%s)", _("space")) : shown).c_str());
}

} // namespace koralu
