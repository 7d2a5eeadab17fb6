/*
 * Changes, copies, loads and saves one cell, keeping its caption, content, picture and commands in
 * step. Lists of commands are built aside and then assigned whole. Copying clones the content and
 * each command, so that two cells do not share an object that one of them may change.
 */
#include "model/cell.h"

namespace koralu {

// A fixed text already there is changed in place, so its object stays the cell's content; a live
// content gives way to a new object.
void Cell::set_fixed_text(const std::string& words) {
    if (FixedText* fixed = fixed_text())
        fixed->text = words;
    else
        text_content = FixedText::create(words);
    text = words;
}

void Cell::add_command(std::shared_ptr<Command> command) {
    Commands longer = commands;
    longer.push_back(std::move(command));
    commands = std::move(longer);
}

// `new_style` must not be null. If its command class is unknown, the picture is cleared and null
// is returned. Commands the cell already has are kept.
std::shared_ptr<Command> Cell::reset_to_style(const std::shared_ptr<CellStyle>& new_style, bool add_its_command) {
    style = new_style;
    text_content = FixedText::create();
    text = new_style->display_name;

    const auto command = Registry<Command>::create(new_style->command_type());
    picture = command ? std::optional(command->type().picture()) : std::nullopt;
    if (command && add_its_command)
        add_command(command);
    // Also returned when it was not added, so the caller can still set it up and pass it to
    // `add_command`.
    return command;
}

void Cell::copy(const Cell& source, bool copy_uid) {
    disabled = source.disabled;
    picture = source.picture;
    text_content = source.text_content()->clone();
    text = source.text;
    text_alpha = source.text_alpha;
    copy_style_choice(source, copy_uid);

    Commands copies;
    for (const auto& command : source.commands())
        copies.push_back(command->clone());
    commands = std::move(copies);
}

void Cell::copy_from(const UndoSource& source, bool copy_uid) {
    const auto* other = begin_copy<Cell>(source, copy_uid, "Cell");
    if (!other)
        return;
    // The place is copied here and not in `copy`, so that a pasted cell stays where it is.
    area = other->area;
    copy(*other, copy_uid);
}

void Cell::load_from_file(const BoardBoardFile& file, const std::string& group, const CellStyleList* styles) {
    const KeyFile& keys = file.key_file;
    // Without a stored place, row and column become -1, which lies outside the grid, while the
    // spans still cover one place.
    area = {keys.get_int(group, "row", -1), keys.get_int(group, "col", -1), keys.get_int(group, "row_span", 1),
            keys.get_int(group, "col_span", 1)};
    // A style of the cell's own goes before a shared one; the name is looked up only when the
    // group holds none.
    if (!load_custom_style(keys, group) && styles)
        style = styles->resolve(styles->style_from_name(keys.get_string(group, "style")));
    disabled = keys.get_bool(group, "disabled", false);
    text_content = text_content_from_file(file, group);
    if (const FixedText* fixed = fixed_text())
        text = fixed->text; // A page that has never been shown then has its captions all the same.
    picture = file.get_resource_picture({group, "picture"});

    // A command whose group is missing, or names no class that is known, is left out, and the others stay.
    Commands loaded;
    const std::string kind = group + "Command";
    for (const int number : file.numbers_present(kind, keys.get_int(group, "n_commands", 0))) {
        const std::string command_group = numbered_group(kind, number);
        if (const auto command = Registry<Command>::create(keys.get_string(command_group, Command::TYPE_KEY)))
            loaded.emplace_back(command)->load_from_file(file, command_group);
    }
    commands = std::move(loaded);
}

void Cell::save_to_file(BoardBoardFile& file, const std::string& group) const {
    KeyFile& keys = file.key_file;
    keys.set_int(group, "row", area.row);
    keys.set_int(group, "col", area.col);
    keys.set_int(group, "row_span", area.row_span);
    keys.set_int(group, "col_span", area.col_span);
    // A cell with its own style stores an empty name here; the style itself is written by
    // `save_custom_style` below.
    keys.set_string(group, "style", style() && !uses_custom_style() ? style()->name() : "");
    keys.set_bool(group, "disabled", disabled);
    text_content()->save_to_file(file, group);
    // These two kinds show the pictures of the user's own messages, which must not travel with the board.
    if (content_kind() != ContentKind::NOTES && content_kind() != ContentKind::ANSWERS)
        file.add_resource_picture({group, "picture"}, picture);
    keys.set_int(group, "n_commands", std::ssize(commands()));

    save_custom_style(keys, group);
    // Groups count from 1, so two commands get the numbers 1 and 2.
    for (std::size_t i = 0; i < commands().size(); ++i)
        commands()[i]->save_to_file(file, numbered_group(group + "Command", i + 1));
}

} // namespace koralu
