// Seeded, repeatable changes to small texts, biased towards the key=value lines that most of our files are made of.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace koralu::fuzz {

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    // Below `n`, from the engine's own output, which is the same on every platform.
    std::size_t below(std::size_t n) { return n == 0 ? 0 : random_() % n; }
    bool one_in(std::size_t n) { return below(n) == 0; }

    // Words that the seeds use, such as the keys before "=", so that changes keep to names that the readers know.
    void learn_words(const std::string& text);

    // One to a few changes of `text`; `other` is a second input to splice from.
    std::string mutate(std::string text, const std::string& other);

private:
    void change_once(std::string& text, const std::string& other);
    std::string some_value();
    std::string some_word() { return words_.empty() ? "a" : words_[below(words_.size())]; }

    std::mt19937_64 random_;
    std::vector<std::string> words_;
};

} // namespace koralu::fuzz
