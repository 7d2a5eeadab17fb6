/*
 * Keeps the message as a list of tokens and derives the rest from it. Whatever changes the list
 * finishes in `on_tokens_changed`, which lays the row out again, scrolls to its end, ends the
 * flash, predicts anew and asks for a redraw. Speech runs beside this in the reading queue, whose
 * current token steers the highlight and the scrolling. The format given to `allocate` is reused
 * for each later layout.
 */
#include "bar/bar.h"

#include "bar/notes.h"
#include "base/text.h"
#include "config/preferences.h"
#include "language/dictionary.h"
#include "model/page.h"

namespace koralu {

using enum BarTokenType;

Bar::Bar(const Preferences& preferences, Dictionary& dictionary, BarOutput& output, Clock& clock)
    : preferences_(preferences), dictionary_(dictionary), scroll_(clock), reading_(output), note_saved_timer_(clock) {
    connections_ += dictionary.reloaded.connect([this] { update_prediction(); });
    scroll_.offset().changed.connect(redraw.make_slot());
    note_saved_.changed.connect(redraw.make_slot());
    reading_.reading_token().changed.connect([this] {
        // Measured from where the row is heading, not from where it is, so a glide under way is
        // not cut short.
        scroll_.glide_to(layout_.offset_showing(reading_.reading_token(), scroll_.target()));
        redraw.emit();
    });
    reading_.played_out.connect([this] {
        if (is_direct())
            clear();
    });
}

void Bar::add(const std::string& text, std::optional<Picture> picture, BarTokenType type, std::optional<Sound> sound) {
    if (reading_.reading_all())
        return;
    const bool had_tokens = !tokens_.empty();
    // Joined letters keep the token's id: "ca" and "t" become "cat", and a blank then makes it
    // "cat ", which is closed, so the next letter starts a new token. A picture or sound passed
    // along with joined letters is dropped.
    if (type == LETTERS && had_tokens && tokens_.back().is_open_word())
        tokens_.back().text += text;
    else
        tokens_.push_back({++last_token_id_, text, std::move(picture), type, std::move(sound)});

    // The voice is started first, since laying out may have to decode a picture.
    if (reads_additions())
        read_addition(text, had_tokens);
    on_tokens_changed();
}

// A typed word is read as a whole once a character arrives that cannot belong to it: after "cat" a
// blank has "cat " read. Unless only whole words are wanted, each addition is read as well.
void Bar::read_addition(const std::string& added, bool had_tokens) {
    // A copy, since listeners to the speaking may change the tokens while this one is still
    // needed.
    const BarToken token = tokens_.back();
    if (token.type == LETTERS) {
        if (had_tokens && !ends_inside_word(added))
            reading_.read(token, token.text);
        if (preferences_.comm_read_whole_words)
            return;
    } else if (had_tokens) {
        const BarToken before = tokens_[tokens_.size() - 2];
        // Letters that are still open when a token of another type follows have not been read as a
        // word yet, so they come first.
        if (before.type == LETTERS && g_unichar_isalnum(util_get_last_char(before.text)))
            reading_.read(before, before.text);
    }
    reading_.read(token, added);
}

void Bar::make_way_for(const std::string& prediction) {
    // While everything is being read `remove_last` does nothing, and with an empty message it
    // merely refreshes.
    if (reading_.reading_all() || tokens_.empty())
        return remove_last();
    // The words before the letters that are how the prediction begins go with them: whole tokens, or the last words
    // of one, which keeps the rest with its picture. A sound, a picture without words, a word of another beginning
    // and a blank before the first word stay.
    const std::size_t most = blank_separated(prediction).size();
    std::size_t first = tokens_.size() - 1; // The first token that goes whole.
    std::optional<std::size_t> kept;        // How much of its text the token before that keeps, if it loses words.
    std::string typed = tokens_.back().text;
    std::size_t words = blank_separated(typed).size();
    // Walks back from the last token, collecting words until there are as many as the prediction
    // has. For "good morning everyone" after "good", "morning" and "ev", the phrase "morning ev"
    // fails but "good morning ev" fits, so all three tokens go.
    for (std::size_t each = first; each > 0 && tokens_[each - 1].type != AUDIO && words < most;) {
        const BarToken& token = tokens_[--each];
        const auto own = blank_separated(token.text);
        if (own.empty() && token.type != LETTERS)
            break;
        // The words point into the token's own text, so the difference is a byte offset. The text
        // must not change before the loop is done.
        const auto offset = [&](const char* at) { return static_cast<std::size_t>(at - token.text.data()); };
        for (auto word = own.rbegin(); word != own.rend() && words < most; ++word) {
            ++words;
            const std::size_t from = offset(word->data());
            // A miss does not end the search, and a later match replaces an earlier one, so the
            // longest beginning wins.
            if (!begins_phrase(token.text.substr(from) + ' ' + typed, prediction))
                continue;
            const bool whole = word + 1 == own.rend();
            // If the caption "say good" precedes "ev" and the prediction is "good evening", only
            // "good" goes: `first` is the token after the caption and `kept` is 3, the length of
            // "say". Typed letters would keep 4 bytes, with the blank.
            first = whole ? each : each + 1;
            // Typed letters keep their blank, so that what stays is what was typed; a caption keeps its words.
            kept = whole                   ? std::nullopt
                   : token.type == LETTERS ? std::optional(from)
                                           : std::optional(offset(word[1].data() + word[1].size()));
        }
        typed = token.text + ' ' + typed;
    }
    if (kept)
        tokens_[first - 1].text.resize(*kept);
    tokens_.erase(tokens_.begin() + static_cast<std::ptrdiff_t>(first), tokens_.end());
    on_tokens_changed();
}

void Bar::remove_last() {
    if (reading_.reading_all())
        return;
    if (!tokens_.empty())
        tokens_.pop_back();
    on_tokens_changed();
}

void Bar::backspace() {
    if (speaking())
        return;
    // The last remaining letter takes its token with it, so that no token of empty letters is left
    // behind.
    if (tokens_.empty() || tokens_.back().type != LETTERS || g_utf8_strlen(tokens_.back().text.c_str(), -1) < 2)
        return remove_last();
    std::string& letters = tokens_.back().text;
    letters.resize(g_utf8_prev_char(letters.data() + letters.size()) - letters.data());
    on_tokens_changed();
}

void Bar::clear() {
    tokens_.clear();
    // With the row already at 0, the glide that `on_tokens_changed` asks for has no way to go.
    scroll_.jump_to(0);
    on_tokens_changed();
    reading_.clear();
}

void Bar::read_all() {
    if (speaking() || is_direct())
        return;
    // The flash would hide the highlight of the token being read.
    note_saved_ = false;
    reading_.read_all(tokens_);
}

std::string Bar::text() const {
    std::string message;
    for (const BarToken& token : tokens_)
        if (token.type != AUDIO)
            append_words(message, token.text);
    return message;
}

Pixbuf Bar::images() const {
    return layout_.to_pixbuf({.note_saved = note_saved_});
}

void Bar::save_as_note(Notes& notes) {
    note_saved_ = notes.add(NotesNote::from_message(tokens_));
    note_saved_timer_.once(1s, [this] { note_saved_ = false; });
}

void Bar::allocate(const PageStyle& style, Size size, double scale) {
    const double former_end = layout_.end_offset();
    layout_ = lay_out({style, size, scale});
    // Only a changed end moves the row, so a repeated call with the same measures leaves a glide
    // alone. It jumps to the token being read or, if that is not in the row, to the end.
    if (layout_.end_offset() != former_end)
        scroll_.jump_to(layout_.offset_showing(reading_.reading_token(), layout_.end_offset()));
}

void Bar::draw(const Canvas& cr) const {
    layout_.draw(cr, scroll_.offset(), {reading_.reading_token(), note_saved_});
}

void Bar::draw_copy(const Canvas& cr, const PageStyle& style, Size size, double scale) const {
    const BarLayout copy = lay_out({style, size, scale});
    copy.draw(cr, copy.end_offset());
}

void Bar::draw_empty(const Canvas& cr, const PageStyle& style, Size size) {
    BarLayout({style, size, 1}, {}, {}).draw(cr, 0);
}

void Bar::draw_shape(const Canvas& cr, Size size, double line_width) {
    cr->rectangle(-line_width / 2, -line_width / 2, size.width + line_width, size.height + line_width);
}

bool Bar::is_direct() const {
    return preferences_.comm_mode() == PreferencesCommMode::DIRECT;
}

bool Bar::reads_additions() const {
    const auto page = page_.lock();
    return is_direct() || preferences_.comm_read_message || (page && page->style()->bar_height() == 0);
}

BarLayout Bar::lay_out(const BarFormat& format) const {
    return {format, tokens_, preferences_.comm_mode};
}

void Bar::on_tokens_changed() {
    // This must come before the scrolling, which takes its target from the new layout.
    layout_ = lay_out(layout_.format());
    scroll_.glide_to(layout_.end_offset());
    note_saved_ = false;
    update_prediction();
    redraw.emit();
}

void Bar::update_prediction() {
    // Without a page there are no cells to fill, and the words wait for the next one; only the offer goes.
    prediction_.word_to_add.clear();
    prediction_.word_to_add_index = -1;
    const auto page = page_.lock();
    if (!page)
        return;
    prediction_.words.clear();
    if (const int n_cells = page->text_predict.n_cells;
        n_cells > 0 && !tokens_.empty() && tokens_.back().is_open_word())
        prediction_ = predict(dictionary_, tokens_.back().text, n_cells, preferences_.allow_add_to_dictionary);
    // Set before the signal, so that its listeners already find the first word.
    page->text_predict.offset = 0;
    prediction_changed.emit();
}

} // namespace koralu
