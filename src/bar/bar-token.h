// What a message is made of: words, runs of typed letters, and sounds.
#pragma once

#include "model/picture.h"
#include "model/sound.h"

namespace koralu {

// The text of an AUDIO token is drawn, but never spoken, copied or kept in a note.
enum class BarTokenType { WORDS, LETTERS, AUDIO };

struct BarToken {
    static constexpr int NO_ID = 0;

    int id; // Never given twice, so a late speech mark cannot name the wrong token.
    std::string text;
    std::optional<Picture> picture;
    BarTokenType type;
    std::optional<Sound> sound;

    // True for typed letters that the next ones will join.
    bool is_open_word() const;
};

// True if the last character is a letter, a digit or an apostrophe.
bool ends_inside_word(std::string_view text);

// Adds to a message's text, with a blank between two parts that are not empty.
void append_words(std::string& message, std::string_view words);

} // namespace koralu
