/*
 * Fills the cells that each show one list item, chosen by the content's own `index`. In edit mode
 * they get a placeholder; otherwise the text comes from the player's bar, notes or answers, and an
 * index without an item gives an empty text. All of them end in `show`.
 */
#include "text-content/lists.h"

#include "bar/answers.h"
#include "bar/bar.h"
#include "bar/notes.h"
#include "base/text.h"
#include "config/preferences.h"
#include "model/page.h"
#include "player/player.h"

namespace koralu {
namespace {

std::string in_case(const std::string& word, PreferencesPredictFormat format) {
    // An empty word must leave here or in the next case: further down `first` would be 1, and
    // `substr(1)` of an empty string throws.
    if (format == PreferencesPredictFormat::LOWER_CASE || word.empty())
        return string_lower(word);
    if (format == PreferencesPredictFormat::UPPER_CASE)
        return string_upper(word);
    // The length of the first character in bytes, so that a letter such as é, which takes two, is
    // not cut in half.
    const std::size_t first = g_utf8_next_char(word.c_str()) - word.c_str();
    return string_upper(word.substr(0, first)) + string_lower(word.substr(first));
}

// The offer to add the typed word stays in its cell, however far the user has paged.
std::string predicted_caption(Player& player, int index) {
    const Prediction& prediction = player.bar.prediction();
    if (index == prediction.word_to_add_index)
        return "+" + prediction.word_to_add;
    // With an offset of 10, the cell with index 3 shows the word at position 13. Past the last
    // word it stays blank.
    const std::size_t position = index + player.page().text_predict.offset;
    return position < prediction.words.size()
               ? in_case(prediction.words[position], player.preferences.predicted_text_format)
               : "";
}

// In edit mode a faint placeholder tells the author what kind of cell it is.
void show(Player& player, Cell& cell, std::string text, std::optional<Picture> picture) {
    cell.text_alpha = player.edit_mode();
    cell.text = std::move(text);
    cell.picture = std::move(picture);
}

} // namespace

void TextContentTextPredict::update_content(Player& player, Cell& cell) {
    // Handing the cell its own picture leaves that picture as it is, since a prediction brings
    // none.
    show(player, cell, player.edit_mode() ? _("Prediction") : predicted_caption(player, index), cell.picture);
}

// Without a note the picture is cleared too, so a cell whose note is gone keeps nothing of it.
void TextContentNotes::update_content(Player& player, Cell& cell) {
    if (player.edit_mode())
        show(player, cell, _("Note"), TYPE.picture());
    else if (const NotesNote* note = player.notes.note(index))
        show(player, cell, note->total_text(), note->total_picture());
    else
        show(player, cell, "", std::nullopt);
}

void TextContentAnswers::update_content(Player& player, Cell& cell) {
    if (player.edit_mode())
        show(player, cell, _("Answer"), TYPE.picture());
    else if (const AnswersAnswer* answer = player.answers.answer(index))
        show(player, cell, answer->text, answer->picture);
    else
        show(player, cell, "", std::nullopt);
}

} // namespace koralu
