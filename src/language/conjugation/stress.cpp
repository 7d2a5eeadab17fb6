/*
 * Adds a pronoun to a verb and decides whether the joined word needs a written accent. The work is
 * done on char32_t letters, so positions count letters and not bytes. append_pronoun notes the
 * stressed vowel before it changes the word, works out the stress again after joining, and writes
 * an accent if it would have moved.
 */
#include "language/conjugation/stress.h"

#include <glibmm/ustring.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace koralu {
namespace {

using Letters = std::u32string;

constexpr std::u32string_view PLAIN = U"aeiou";
constexpr std::u32string_view ACCENTED = U"áéíóú";
constexpr std::u32string_view WEAK = U"iuü";

bool is_one_of(std::u32string_view letters, char32_t letter) {
    return letters.find(letter) != std::u32string_view::npos;
}

bool is_vowel(const Letters& word, std::size_t at) {
    if (at >= word.size())
        return false;
    // The u of "gue" or "qui" is silent and forms no syllable. at + 1 may equal size(), where a
    // const string yields a null character.
    const bool silent_u =
        word[at] == 'u' && at > 0 && is_one_of(U"gq", word[at - 1]) && is_one_of(U"eéií", word[at + 1]);
    return !silent_u && (is_one_of(PLAIN, word[at]) || is_one_of(ACCENTED, word[at]) || is_one_of(WEAK, word[at]));
}

// The place of each syllable's main vowel.
std::vector<std::size_t> syllables(const Letters& word, Diphthongs diphthongs) {
    std::vector<std::size_t> found;
    for (std::size_t at = 0; at < word.size(); ++at) {
        const auto first = at;
        const auto found_before = found.size();
        for (; is_vowel(word, at); ++at) {
            if (!is_one_of(WEAK, word[at]))
                found.push_back(at);
        }
        // A run of weak vowels alone still makes one syllable: the "ui" of "huid" counts at the i
        // when RISING, at the u when FALLING.
        if (at > first && found.size() == found_before)
            found.push_back(diphthongs == Diphthongs::FALLING ? first : at - 1);
    }
    return found;
}

// The place of the stressed vowel; npos in a word without vowels.
std::size_t stress(const Letters& word, Diphthongs diphthongs) {
    const auto vowels = syllables(word, diphthongs);
    // A written accent settles the matter. Without vowels this returns npos, before vowels.back()
    // is reached.
    if (const auto accent = word.find_first_of(ACCENTED); accent != Letters::npos || vowels.empty())
        return accent;
    const auto rest = word.substr(vowels.back() + 1);
    const bool ends_in_diphthong = is_vowel(word, vowels.back() + 1);
    const bool on_last =
        ends_in_diphthong ? diphthongs == Diphthongs::FALLING : !rest.empty() && rest != U"n" && rest != U"s";
    return on_last || vowels.size() == 1 ? vowels.back() : vowels[vowels.size() - 2];
}

void swap_letter(char32_t& letter, std::u32string_view from, std::u32string_view to) {
    if (is_one_of(from, letter))
        letter = to[from.find(letter)];
}

Letters letters_of(const Glib::ustring& text) {
    return {text.begin(), text.end()};
}

} // namespace

std::string append_pronoun(const std::string& verb, std::size_t dropped, const std::string& pronoun,
                           Diphthongs diphthongs) {
    auto word = letters_of(verb);
    const auto stressed = stress(word, diphthongs);
    // In Galician the accent that tells two monosyllables apart stays: "dá", "dáme".
    const bool keeps_accent = diphthongs == Diphthongs::FALLING && syllables(word, diphthongs).size() == 1;

    word.resize(word.size() - std::min(dropped, word.size()));
    word += letters_of(pronoun);
    // "lavemos" is stressed at 3, but "lavemonos" would be stressed at 5, so its e becomes é. "dé"
    // with "me" loses its accent, as "deme" keeps the stress without it.
    if (stressed < word.size() && !keeps_accent) {
        swap_letter(word[stressed], ACCENTED, PLAIN);
        if (stress(word, diphthongs) != stressed)
            swap_letter(word[stressed], PLAIN, ACCENTED);
    }

    Glib::ustring joined;
    for (const gunichar letter : word)
        joined += letter;
    return joined.raw();
}

} // namespace koralu
