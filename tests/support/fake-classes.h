// Stand-ins for the commands and text contents, for tests of the floors below theirs.
#pragma once

#include "model/board.h"

namespace koralu::test {

struct FakeStatic : Registered<FakeStatic, FixedText> {
    static constexpr Type TYPE{"TextContentStatic", ContentKind::STATIC, "Fixed text", "static"};
    void update_content(Player&, Cell& cell) override { cell.text = text; }
};

// One class for each kind, because a registered class carries a single TYPE.
template <ContentKind Kind> struct FakeLive : Registered<FakeLive<Kind>, TextContent> {
    // The kind's number picks the name, so the order must follow ContentKind. A kind numbered past
    // 3 does not compile.
    static constexpr const char* NAMES[] = {"", "TextContentTextPredict", "TextContentNotes", "TextContentAnswers"};
    static constexpr TextContent::Type TYPE{NAMES[static_cast<int>(Kind)], Kind, "Live", "notes"};
    // Shows the index as the caption, so a test can see which entry a cell got. The base depends
    // on Kind, hence "this->".
    void update_content(Player&, Cell& cell) override { cell.text = std::to_string(this->index); }
};

struct FakeSay : Registered<FakeSay, Command> {
    static constexpr Type TYPE{"CmdSay", CommandPackage::AAC, "Say", "", "say"};
    Property<std::string> text;
    Property<std::optional<Sound>> sound;

    void execute(Player&, Cell&) override {}

    // Hands the visitor each key with its member, so a new field has to be listed here to be
    // visited.
    static void each_field(auto visit) {
        visit("text", &FakeSay::text);
        visit("sound", &FakeSay::sound);
    }
};

struct FakeJumpBack : Registered<FakeJumpBack, Command> {
    static constexpr Type TYPE{"CmdJumpBack", CommandPackage::PAGES, "Jump back", "", "jump_back", "Back"};
    void execute(Player&, Cell&) override {}
};

inline void register_fake_classes() {
    using enum ContentKind;
    Registry<TextContent>::add<FakeStatic, FakeLive<TEXT_PREDICT>, FakeLive<NOTES>, FakeLive<ANSWERS>>();
    Registry<Command>::add<FakeSay, FakeJumpBack>();
}

// A board with the default styles and one empty page, whose media folder is the current one.
inline std::unique_ptr<Board> make_board(int n_rows = 3, int n_cols = 5) {
    // Looks for one known name, so classes registered earlier, fake or real, are kept.
    if (!Registry<TextContent>::find("TextContentStatic"))
        register_fake_classes();
    auto board = std::make_unique<Board>();
    // The current folder is shared by the whole process: the board made last takes it over.
    MediaFolder::set_current(board->media_folder);
    board->style->set_defaults();
    // After set_defaults, which could overwrite the size, and before add_page, which gets it only
    // through the style.
    board->style->page_n_rows = n_rows;
    board->style->page_n_cols = n_cols;
    board->page_list.add_page("Home");
    return board;
}

// Gives an empty place a caption and a command.
inline Cell& fill_cell(Page& page, int row, int col, const std::string& text) {
    // The place must lie within the grid, since no cell covers one outside it.
    Cell& cell = *page.cell_covering(row, col);
    cell.disabled = false;
    cell.set_fixed_text(text);
    cell.add_command(Registry<Command>::create("CmdSay"));
    return cell;
}

inline Picture plain_picture(unsigned rrggbb, Size size = {20, 20}) {
    const Image image = make_image(size);
    const Canvas cr = Cairo::Context::create(image);
    Color::rgb(rrggbb).set_on(cr);
    cr->paint();
    return Picture::from_pixbuf(pixbuf_from_image(image)).value();
}

// All the keys that saving would write, for comparing boards.
inline std::string keys_of(const Board& board) {
    // Pages and styles go into one key file; only its text is returned.
    BoardBoardFile file;
    board.page_list.save_to_file(file);
    board.style->save_to_file(file.key_file);
    return file.key_file.to_data();
}

} // namespace koralu::test
