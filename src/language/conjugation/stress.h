// Joins a pronoun to the end of a Spanish or Galician verb, and writes the accent that keeps the stress in its place.
#pragma once

#include <string>

namespace koralu {

// Which vowel of "iu" and "ui" is the stressed one. Where it is the first, as in Galician, a word that ends in a
// diphthong is also stressed on it.
enum class Diphthongs { RISING, FALLING };

// `dropped` counts the consonants that the verb loses: "lavemos", 1 and "nos" give "lavémonos".
std::string append_pronoun(const std::string& verb, std::size_t dropped, const std::string& pronoun,
                           Diphthongs diphthongs);

} // namespace koralu
