// The commands that add to the message: words or a sound, and typed letters.
#pragma once

#include "commands/instant-command.h"

namespace koralu {

// What it adds is the cell's own caption and picture as they are at that moment, unless it has others.
class TokenCommand : public InstantCommand {
public:
    Property<bool> use_cell_text = true;
    Property<bool> use_cell_image = true;
    Property<std::optional<Picture>> picture;

    std::optional<Picture> picture_for(const Cell& cell) const;
};

// It also adds a whole note, completes a predicted word, and lets nouns and verbs steer the conjugation.
class CmdSay final : public Registered<CmdSay, TokenCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdSay",
        .package = CommandPackage::AAC,
        .name = N_("Say a message or play a sound"),
        .description = N_(
            "Adds a message to the message bar. Depending on your preferences, it may be displayed as a symbol, a text "
            "string, or a combination of both. It may be also be read immediately, or when a cell with the \"Read "
            "message bar\" command is activated. You can also use this command to play audio files or recordings."),
        .image_name = "say",
    };

    Property<std::string> text;
    Property<bool> use_sound = false;
    Property<std::optional<Sound>> sound;

    static void each_field(auto visit) {
        visit("use_cell_text", &CmdSay::use_cell_text);
        visit("text", &CmdSay::text);
        visit("use_cell_image", &CmdSay::use_cell_image);
        visit("picture", &CmdSay::picture);
        visit("use_sound", &CmdSay::use_sound);
        visit("sound", &CmdSay::sound);
    }

    std::string to_string(Player& player, const Cell& cell) const override;
    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;
    void save_to_file(BoardBoardFile& file, const std::string& group) const override;

private:
    void act(Player& player, Cell& cell) const override;
};

class CmdType final : public Registered<CmdType, TokenCommand> {
public:
    static constexpr Type TYPE{
        .type_name = "CmdType",
        .package = CommandPackage::AAC,
        .name = N_("Type letters"),
        .description = N_("Adds a letter or group of letters to the message bar. This commands behaves like \"Say a "
                          "message or play a sound\", but it allows you to spell rather than write whole words."),
        .image_name = "type",
    };

    Property<std::string> letters;

    static void each_field(auto visit) {
        visit("use_cell_text", &CmdType::use_cell_text);
        visit("letters", &CmdType::letters);
        visit("use_cell_image", &CmdType::use_cell_image);
        visit("picture", &CmdType::picture);
    }

    std::string to_string(Player& player, const Cell& cell) const override;
    bool configure(Player& player, Gtk::Window& parent, Cell& cell) override;

private:
    void act(Player& player, Cell& cell) const override;
};

} // namespace koralu
