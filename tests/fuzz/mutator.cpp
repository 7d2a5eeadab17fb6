/*
 * Damages texts at random to try out whatever reads them. mutate() makes a few small edits through
 * change_once(), while grow() only chooses a piece and a number of repeats and leaves the building
 * to Repeated::with(), so that the same text can be built again with another count. The choices
 * are drawn from the one engine, so a draw added or moved changes what follows it. learn_words()
 * should run before the rest, as its words become keys, groups and values; until then the word is
 * "a".
 */
#include "fuzz/mutator.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace koralu::fuzz {
namespace {

// Values at the edges of what readers convert: bounds of the integer types, odd numbers, paths and markup.
const char* const EDGE_VALUES[] = {
    "0",
    "-1",
    "1",
    "2",
    "255",
    "256",
    "65535",
    "65536",
    "2147483647",
    "-2147483648",
    "2147483648",
    "4294967296",
    "9223372036854775807",
    "-9223372036854775808",
    "18446744073709551616",
    "1e308",
    "-1e308",
    "1e-320",
    "nan",
    "inf",
    "-inf",
    "0.5",
    "-0.0",
    "1.7976931348623157e309",
    "00000000000000000001",
    "",
    " ",
    "true",
    "false",
    "yes",
    "..",
    "../..",
    "..\\..\\x",
    "/etc/passwd",
    "\\\\server\\share",
    "C:\\x",
    "res/",
    "a\\",
    "\\",
    ";",
    ";;",
    ",",
    "%s%n%x",
    "<",
    "</",
    "&amp;",
    "\xff\xfe",
    "\xc3",
    "\xe2\x80\xae",
    "#FFFFFF",
    "FFFFFFFF",
    "#",
    "0x7fffffff",
    "[]",
    "{}",
    "null",
    "\"",
    "\\u0000",
    "\\x",
    "\\",
    "Page1",
    "Page0",
    "Page-1",
    "Cell1_1",
    "Home",
};

// Plain ASCII ranges keep the result free of the locale; bytes above 127 and dots end a word.
bool word_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

} // namespace

// Takes runs of 2 to 40 word characters: "[Home]\nwidth=1" gives "Home" and "width", while "1" is
// too short. The set only tells which words are known; the vector keeps the order of first sight
// and can be indexed by some_word().
void Mutator::learn_words(const std::string& text) {
    std::set<std::string> known(words_.begin(), words_.end());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i;
        while (end < text.size() && word_char(text[end]))
            ++end;
        if (end - i >= 2 && end - i <= 40 && known.insert(text.substr(i, end - i)).second)
            words_.push_back(text.substr(i, end - i));
        // On a character outside a word `end` equals `i`, so the step of one is what keeps the
        // loop moving.
        i = std::max(end, i + 1);
    }
}

std::string Mutator::some_value() {
    switch (below(4)) {
    case 0: return some_word();
    // The shift keeps the sign and varies the size: a shift of 0 leaves 64 bits, one of 63 leaves
    // 0 or -1.
    case 1: return std::to_string(static_cast<std::int64_t>(random_()) >> below(64));
    case 2: return std::string(1 + below(one_in(8) ? 5000 : 40), static_cast<char>(below(256)));
    default: return EDGE_VALUES[below(std::size(EDGE_VALUES))];
    }
}

void Mutator::change_once(std::string& text, const std::string& other) {
    const std::size_t at = below(text.size() + 1);
    // From 1 to 65, and possibly one more than is left after `at`; erase() and substr() stop at
    // the end by themselves.
    const std::size_t length = 1 + below(std::min<std::size_t>(text.size() - std::min(at, text.size()), 64) + 1);
    // Start of the line that holds `from`; a newline counts to the line it ends. In "a=1\nb=2"
    // both 4 and 5 give 4. It reads `text` afresh, so it stays right after an edit.
    const auto line_start = [&](std::size_t from) {
        const std::size_t found = text.rfind('\n', from == 0 ? 0 : from - 1);
        return found == std::string::npos ? 0 : found + 1;
    };
    switch (below(12)) {
    case 0:
        if (at < text.size())
            text[at] = static_cast<char>(text[at] ^ (1 << below(8)));
        break;
    case 1:
        if (at < text.size())
            text[at] = static_cast<char>(below(256));
        break;
    case 2: text.erase(at, length); break;
    case 3: text.insert(at, text.substr(below(text.size() + 1), length)); break;
    case 4: text.insert(at, some_value()); break;
    case 5: { // A new value for a key.
        const std::size_t equals = text.find('=', at);
        if (equals == std::string::npos)
            break;
        const std::size_t end = std::min(text.find('\n', equals), text.size());
        text.replace(equals + 1, end - equals - 1, some_value());
        break;
    }
    case 6: // A line that names a known key.
        text.insert(line_start(at), some_word() + "=" + some_value() + "\n");
        break;
    case 7: // A group, known or not.
        text.insert(line_start(at), "[" + (one_in(2) ? some_word() : some_value()) + "]\n");
        break;
    case 8: { // A line moved or repeated.
        const std::size_t from = line_start(below(text.size() + 1));
        const std::size_t to = std::min(text.find('\n', from), text.size());
        // The newline goes along, if there is one. After the erase `at` may lie past the end,
        // hence the min() before the insert.
        const std::string line = text.substr(from, to - from + 1);
        if (one_in(2))
            text.erase(from, line.size());
        text.insert(line_start(std::min(at, text.size())), line);
        break;
    }
    case 9: // Spliced from the other input.
        if (!other.empty()) {
            const std::size_t from = below(other.size());
            text.insert(at, other.substr(from, 1 + below(other.size() - from)));
        }
        break;
    case 10: text.resize(at); break;
    // Replaces from `at` up to the next delimiter, so a start in mid-word keeps the front of the
    // old word.
    default: // A known word in place of another.
        if (const std::size_t end = std::min(text.find_first_of("=\n[];,<>\" ", at), text.size()); end > at)
            text.replace(at, end - at, some_word());
    }
}

std::string Mutator::mutate(std::string text, const std::string& other, std::size_t largest) {
    for (std::size_t n = 1 + below(one_in(4) ? 16 : 4); n > 0; --n)
        change_once(text, other);
    if (text.size() > largest)
        text.resize(largest);
    return text;
}

// Stops adding pieces once `largest` is reached, so a huge count costs no more than a full text.
// With a head of 10, a piece of 4, a tail of 6 and a limit of 30, two repeats give 24 characters;
// ten stop after five, and the cut then removes the tail.
std::string Repeated::with(std::size_t repeats) const {
    std::string text = head;
    text.reserve(std::min(head.size() + repeats * piece.size() + tail.size(), largest));
    for (std::size_t n = 0; n < repeats && text.size() < largest; ++n)
        text += piece;
    text += tail;
    if (text.size() > largest)
        text.resize(largest);
    return text;
}

Repeated Mutator::grow(const std::string& text, std::size_t largest) {
    const std::size_t at = below(text.size() + 1);
    const std::size_t length = 1 + below(std::min<std::size_t>(text.size() - at, 256));
    Repeated repeated{text.substr(0, at), text.substr(at, length), text.substr(std::min(at + length, text.size()))};
    // Happens when `at` is the end of the text. An empty piece would add nothing in with() and
    // divide by zero below.
    if (repeated.piece.empty())
        repeated.piece = some_word();
    repeated.largest = largest;
    // The sizes spread evenly over the powers of two, so that the largest is as likely as the small.
    const std::size_t room = largest - std::min(largest, repeated.head.size() + repeated.tail.size());
    // The power of two at which the pieces fill the room, at least 1. With room for 4096 and a
    // piece of 4 it is 10: one time in three the count is 2^11, which surely overfills and gets
    // cut, and otherwise the exponent runs from 3 in steps of an eighth to 12.875.
    const double most = std::log2(std::max<double>(2, static_cast<double>(room) / repeated.piece.size()));
    const double exponent =
        one_in(3) ? most + 1 : 3 + static_cast<double>(below(static_cast<std::size_t>(most * 8))) / 8;
    repeated.count = static_cast<std::size_t>(std::exp2(exponent));
    return repeated;
}

} // namespace koralu::fuzz
