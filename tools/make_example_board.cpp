// Builds a board from a readable source: `make-example-board SOURCE SYMBOLS BOARD`. data/example/example.txt
// explains the form of the source, and SYMBOLS is the folder of the program's own symbol library.
#include "base/files.h"
#include "base/text.h"
#include "commands/jump.h"
#include "commands/message.h"
#include "commands/register.h"
#include "model/board.h"
#include "text-content/register.h"

#include <charconv>
#include <iostream>

using namespace koralu;

namespace {

struct Fault {
    std::string what;
};

// A cell's jump, which can name a page of the source that comes later.
struct Jump {
    std::shared_ptr<CmdJump> command;
    std::string page;
    int line;
};

class Builder {
public:
    explicit Builder(Path symbols) : symbols_(std::move(symbols)) {
        MediaFolder::set_current(board_.media_folder);
        if (!board_.style->load(StyleFile{"koralu", true}))
            throw Fault{"the style \"koralu\" is not installed"};
        grid_ = {board_.style->page_n_rows, board_.style->page_n_cols};
    }

    Board& build(const std::string& source) {
        int number = 0;
        for (const std::string& line : string_split(source, '\n')) {
            line_ = ++number;
            const std::string text = string_trim(line);
            if (text.empty() || text.starts_with('#'))
                continue;
            if (text.starts_with('['))
                begin_page(text);
            else
                add_place(text);
        }
        // New pages get the grid of the style, not that of the last page.
        board_.style->page_n_rows = grid_.first;
        board_.style->page_n_cols = grid_.second;
        for (const Jump& jump : jumps_) {
            const auto page = board_.page_list.page_from_name(jump.page);
            if (!page)
                throw Fault{"line " + std::to_string(jump.line) + ": no page is called \"" + jump.page + "\""};
            jump.command->page_index = page->index;
        }
        return board_;
    }

private:
    void begin_page(const std::string& text) {
        const auto end = text.find(']');
        const auto size =
            end == std::string::npos ? std::vector<std::string>{} : string_split(text.substr(end + 1), 'x');
        if (size.size() != 2)
            fail("a page is \"[Name] ROWSxCOLS\"");
        const int rows = count(size[0]), cols = count(size[1]);
        if (rows < 1 || cols < 1 || rows * cols > 10000)
            fail("a page has from 1 to 10,000 places");
        board_.style->page_n_rows = rows;
        board_.style->page_n_cols = cols;
        const std::string name = string_trim(text.substr(1, end - 1));
        if (board_.page_list.page_from_name(name))
            fail("two pages are called \"" + name + "\"");
        page_ = board_.page_list.add_page(name);
        place_ = 0;
        last_ = nullptr;
    }

    void add_place(const std::string& text) {
        if (page_ == nullptr)
            fail("a cell before the first page");
        if (place_ >= page_->n_rows() * page_->n_cols())
            fail("more cells than the page has places");
        const int row = place_ / page_->n_cols(), col = place_ % page_->n_cols();
        ++place_;
        if (text == ">") {
            if (!last_ || last_->area.row != row || last_->area.end_col() != col)
                fail("\">\" widens the cell to its left");
            page_->set_cell_span(*last_, 1, last_->area.col_span + 1);
            return;
        }
        const auto cell = page_->cell_at(row, col);
        last_ = nullptr;
        if (text == "-")
            return;
        last_ = cell;

        std::vector<std::string> fields;
        for (const std::string& field : string_split(text, '|'))
            fields.push_back(string_trim(field));
        fields.resize(std::max<size_t>(fields.size(), 4));
        const auto& [symbol, caption, classes, argument] = std::tie(fields[0], fields[1], fields[2], fields[3]);

        const auto& styles = board_.style->cell_style_list;
        std::vector<std::string> names = string_split(classes, ' ');
        std::erase(names, "");
        if (names.empty())
            names.push_back(CmdSay::TYPE.type_name);
        std::shared_ptr<CellStyle> style;
        for (const std::string& name : names) {
            if (!style)
                style = name.starts_with("Cmd") ? styles.style_from_command_type(name)
                                                : styles.style_from_text_content_type(name);
            if (!style)
                style = styles.default_style();
            if (cell->commands().empty() && cell->content_kind() == ContentKind::STATIC)
                cell->reset_to_style(style, false);
            add_class(*cell, name, argument);
        }
        cell->disabled = false;
        if (cell->content_kind() == ContentKind::STATIC)
            cell->set_fixed_text(caption);
        // Without a symbol, a command that acts on its own shows its picture; letters and live contents show none.
        cell->picture = std::nullopt;
        const auto& commands = cell->commands();
        if (!commands.empty() && cell->content_kind() == ContentKind::STATIC &&
            !dynamic_cast<CmdType*>(commands[0].get()))
            cell->set_command_picture(*commands[0]);
        if (symbol != "-") {
            const std::string id = "koralu" + symbol;
            const auto picture = is_plain_file_name(id) ? Picture::from_symbol_file(symbols_ / id) : std::nullopt;
            if (!picture)
                fail("the library has no symbol \"" + symbol + "\"");
            cell->picture = picture;
        }
    }

    void add_class(Cell& cell, const std::string& name, const std::string& argument) {
        if (auto content = Registry<TextContent>::create(name)) {
            cell.text_content = std::move(content);
            return;
        }
        const auto command = Registry<Command>::create(name);
        if (!command)
            fail("no command or text content is called \"" + name + "\"");
        cell.add_command(command);
        if (const auto jump = std::dynamic_pointer_cast<CmdJump>(command))
            jumps_.push_back({jump, argument, line_});
        if (const auto type = std::dynamic_pointer_cast<CmdType>(command); type && !argument.empty()) {
            if (argument.size() < 2 || !argument.starts_with('"') || !argument.ends_with('"'))
                fail("the letters to type stand in double quotes");
            type->use_cell_text = false;
            type->letters = argument.substr(1, argument.size() - 2);
        }
    }

    static int count(const std::string& text) {
        const std::string digits = string_trim(text);
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw Fault{"line " + std::to_string(line_) + ": " + what};
    }

    Path symbols_;
    Board board_;
    std::vector<Jump> jumps_;
    std::pair<int, int> grid_;
    std::shared_ptr<Page> page_;
    std::shared_ptr<Cell> last_;
    int place_ = 0;
    int line_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make-example-board SOURCE SYMBOLS BOARD\n";
        return EXIT_FAILURE;
    }
    text_content_register_types();
    command_register_types();
    const auto source = read_file(argv[1]);
    if (!source) {
        std::cerr << argv[1] << ": cannot be read\n";
        return EXIT_FAILURE;
    }
    try {
        Builder builder{Path(argv[2])};
        Board& board = builder.build(*source);
        if (board.save_to_file(argv[3]) != BoardResult::OK)
            throw Fault{std::string("the board could not be written to ") + argv[3]};
    } catch (const Fault& fault) {
        std::cerr << argv[1] << ": " << fault.what << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
