// Seeded, repeatable changes to small texts, biased towards the key=value lines that most of our files are made of.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace koralu::fuzz {

// A text that repeats one of its pieces many times, which can be made again with fewer repeats.
struct Repeated {
    std::string head, piece, tail;
    std::size_t count = 0;
    std::size_t largest = 0; // It is cut there.

    std::string with(std::size_t repeats) const;
};

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    // Below `n`, from the engine's own output, which is the same on every platform.
    std::size_t below(std::size_t n) { return n == 0 ? 0 : random_() % n; }
    bool one_in(std::size_t n) { return below(n) == 0; }

    // Words that the seeds use, such as the keys before "=", so that changes keep to names that the readers know.
    void learn_words(const std::string& text);

    // One to a few changes of `text`; `other` is a second input to splice from. The result is at most `largest` long.
    std::string mutate(std::string text, const std::string& other, std::size_t largest);

    // A piece of `text` repeated until the whole is some size up to `largest`, and often just that long.
    Repeated grow(const std::string& text, std::size_t largest);

private:
    void change_once(std::string& text, const std::string& other);
    std::string some_value();
    std::string some_word() { return words_.empty() ? "a" : words_[below(words_.size())]; }

    std::mt19937_64 random_;
    std::vector<std::string> words_;
};

} // namespace koralu::fuzz
