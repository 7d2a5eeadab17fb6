// One place of a page: a picture, a caption, and the commands that run when it is chosen.
#pragma once

#include "model/cell-style-list.h"
#include "model/command.h"
#include "model/grid-area.h"
#include "model/style-choice.h"
#include "model/text-content.h"

namespace koralu {

// It knows nothing of pixels: each picture of it is a `CellLayout` of its own.
class Cell : public UndoSource, public StyleChoice<CellStyle>, public std::enable_shared_from_this<Cell> {
public:
    using Commands = std::vector<std::shared_ptr<Command>>;

    // Its page keeps this, so that the cells tile the grid.
    GridArea area;
    // An empty place: it is part of the grid, but is neither drawn nor chosen.
    Property<bool> disabled = true;

    Property<std::optional<Picture>> picture;
    Property<std::shared_ptr<TextContent>> text_content{FixedText::create()}; // Never null.
    Property<Commands> commands;

    // What follows is not stored. The content sets the caption, and whether it and the picture are drawn faint.
    Property<std::string> text;
    Property<bool> text_alpha = false;
    // An insensitive cell cannot be chosen, and is drawn faded or, with `hide_completely`, not at all.
    Property<bool> sensitive = true;
    Property<bool> hide_completely = false;

    ContentKind content_kind() const { return text_content()->type().kind; }
    // Null when the content is a live one.
    FixedText* fixed_text() const { return dynamic_cast<FixedText*>(text_content().get()); }
    // Sets the caption and the fixed text behind it, which replaces a live content.
    void set_fixed_text(const std::string& words);

    bool has_commands() const { return !commands().empty(); }
    // False for a command that is still being made, before it is added.
    bool has_command(const Command& command) const {
        return std::ranges::find(commands(), &command, &std::shared_ptr<Command>::get) != commands().end();
    }
    void add_command(std::shared_ptr<Command> command);
    void set_command_picture(const Command& command) { picture = command.type().picture(); }

    // Makes it show what a new cell of that style shows. Returns a new command of the style's class, if it has one.
    std::shared_ptr<Command> reset_to_style(const std::shared_ptr<CellStyle>& new_style, bool add_its_command);

    // Copies all but the place and the uid, as pasting does.
    void copy(const Cell& source, bool copy_uid);

    // Shared styles are looked up in `styles`; the cells of notes have none. What is missing takes its default.
    void load_from_file(const BoardBoardFile& file, const std::string& group, const CellStyleList* styles);
    void save_to_file(BoardBoardFile& file, const std::string& group) const;

    std::shared_ptr<UndoSource> clone() const override { return copy_of(*this, true); }
    void copy_from(const UndoSource& source, bool copy_uid) override;
};

} // namespace koralu
