// A saved message.
#pragma once

#include "model/picture.h"

namespace koralu {

class Bar;
struct BarToken;

struct NotesNoteToken {
    std::string text;
    std::optional<Picture> picture;
};

class NotesNote {
public:
    explicit NotesNote(std::vector<NotesNoteToken> tokens) : tokens_(std::move(tokens)) {}
    // Sounds are left out.
    static NotesNote from_message(const std::vector<BarToken>& message);

    const std::vector<NotesNoteToken>& tokens() const { return tokens_; }
    void add_to_bar(Bar& bar) const;

    std::string total_text() const;
    // The pictures side by side, all as high as the highest. Null when there is none.
    Pixbuf build_total_pixbuf() const;
    // The same for a cell to show. It is made when first asked for, so that many notes do not slow the start.
    const std::optional<Picture>& total_picture() const;

private:
    std::vector<NotesNoteToken> tokens_;
    mutable std::optional<Picture> total_picture_;
};

} // namespace koralu
