// The contents that each show one item of a list: a predicted word, a note or an answer.
#pragma once

#include "model/text-content.h"

namespace koralu {

class TextContentTextPredict final : public Registered<TextContentTextPredict, TextContent> {
public:
    static constexpr Type TYPE{"TextContentTextPredict", ContentKind::TEXT_PREDICT, N_("Text prediction"),
                               "text_predict"};

    void update_content(Player& player, Cell& cell) override;
};

class TextContentNotes final : public Registered<TextContentNotes, TextContent> {
public:
    static constexpr Type TYPE{"TextContentNotes", ContentKind::NOTES, N_("Notes"), "notes"};

    void update_content(Player& player, Cell& cell) override;
};

class TextContentAnswers final : public Registered<TextContentAnswers, TextContent> {
public:
    static constexpr Type TYPE{"TextContentAnswers", ContentKind::ANSWERS, N_("Answers"), "answers"};

    void update_content(Player& player, Cell& cell) override;
};

} // namespace koralu
