// Short messages, oldest first, that are remembered until the mode changes and never written to a file.
#pragma once

#include "model/picture.h"

namespace koralu {

struct AnswersAnswer {
    std::string text;
    std::optional<Picture> picture;
};

class Answers {
public:
    void add(std::string text, std::optional<Picture> picture) {
        answers_.push_back({std::move(text), std::move(picture)});
    }
    void clear() { answers_.clear(); }

    int count() const { return static_cast<int>(answers_.size()); }
    // Null when there is none of that number. The pointer lasts until the answers change.
    const AnswersAnswer* answer(int index) const { return index >= 0 && index < count() ? &answers_[index] : nullptr; }

private:
    std::vector<AnswersAnswer> answers_;
};

} // namespace koralu
