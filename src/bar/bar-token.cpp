/*
 * Judges by the last character alone whether typing may go on in the same word: "don'" is still
 * open, while "end." is closed.
 */
#include "bar/bar-token.h"

#include "base/text.h"

namespace koralu {

bool BarToken::is_open_word() const {
    return type == BarTokenType::LETTERS && ends_inside_word(text);
}

bool ends_inside_word(std::string_view text) {
    const char32_t last = util_get_last_char(text);
    return last == '\'' || g_unichar_isalnum(last);
}

void append_words(std::string& message, std::string_view words) {
    if (!message.empty() && !words.empty())
        message += ' ';
    message += words;
}

} // namespace koralu
