// Builds a board from a readable source, in one language: `make-example-board SOURCE LIBRARY LANGUAGE BOARD`.
// data/example/example.txt explains the form of the source, LIBRARY is the folder of the program's own symbol library,
// and LANGUAGE the code of a language of the interface.
#include "base/files.h"
#include "base/i18n.h"
#include "base/text.h"
#include "base/zip.h"
#include "commands/jump.h"
#include "commands/message.h"
#include "commands/register.h"
#include "model/board.h"
#include "symbols/library-format.h"
#include "text-content/register.h"

#include <charconv>
#include <iostream>
#include <map>
#include <ranges>

using namespace koralu;

namespace {

// Thrown wherever the board cannot be built. It is caught in main, which prints the text after the
// name of the source and returns failure, so the first fault ends the run.
struct Fault {
    std::string what;
};

// A cell's jump, which can name a page of the source that comes later.
struct Jump {
    // Shared with the cell that already holds the command, so setting its page_index later changes
    // the cell's own jump.
    std::shared_ptr<CmdJump> command;
    std::string page;
    int line;
};

// Turns the source into a board in one language. build reads the word lines first, then goes
// through the pages, where begin_page sets up page_ and add_places fills it line by line, and last
// gives the collected jumps their page numbers. The state between lines is in the members, so a
// builder is good for one source.
class Builder {
public:
    Builder(Path library, I18nLang lang) : library_(std::move(library)), lang_(lang) {
        MediaFolder::set_current(board_.media_folder);
        if (!board_.style->load(StyleFile{"koralu", true}))
            throw Fault{"the style \"koralu\" is not installed"};
        // begin_page overwrites the grid in the style for each page, so the style's own is kept
        // here and put back at the end of build.
        grid_ = {board_.style->page_n_rows, board_.style->page_n_cols};
        // The source is written in English, so an English board takes its texts as they stand and
        // needs no names from the library.
        if (lang_ != I18nLang::EN)
            read_picture_names();
    }

    Board& build(const std::string& source) {
        const std::vector<std::string> lines = string_split(source, '\n');
        // The words are looked up as the pages come, so they are all read first.
        for (line_ = 1; line_ <= static_cast<int>(lines.size()); ++line_)
            if (const std::string text = string_trim(lines[line_ - 1]); text.starts_with('='))
                add_words(text);
        for (line_ = 1; line_ <= static_cast<int>(lines.size()); ++line_) {
            const std::string text = string_trim(lines[line_ - 1]);
            if (text.empty() || text.starts_with('#') || text.starts_with('='))
                continue;
            if (text.starts_with('['))
                begin_page(text);
            else if (!skipping_)
                add_places(text);
        }
        // New pages get the grid of the style, not that of the last page.
        board_.style->page_n_rows = grid_.first;
        board_.style->page_n_cols = grid_.second;
        // By now every page exists, so a jump can lead forwards as well as back. Pages left out
        // for this language are not in pages_, and a jump to one stops the build. The line comes
        // from the jump, since line_ has run past the end.
        for (const Jump& jump : jumps_) {
            const auto page = pages_.find(jump.page);
            if (page == pages_.end())
                throw Fault{"line " + std::to_string(jump.line) + ": no page is called \"" + jump.page + "\""};
            jump.command->page_index = page->second->index;
        }
        // The board belongs to the builder, which has to live as long as the reference is used.
        return board_;
    }

private:
    // The name that the library gives each picture in the board's language.
    void read_picture_names() {
        using namespace library_format;
        const auto bytes = read_file(library_ / METADATA);
        // The metadata is a zip archive with an entry of the same name inside. Each step passes an
        // empty result on to the next, so the one test of file covers a missing file, a bad
        // archive and unreadable text.
        const auto archive = bytes ? ZipReader::open(*bytes) : std::nullopt;
        const auto* entry = archive ? archive->find(METADATA) : nullptr;
        const auto text = entry ? archive->read(*entry) : std::nullopt;
        const auto file = text ? KeyFile::parse(*text) : std::nullopt;
        if (!file)
            throw Fault{"the symbol library in " + library_.string() + " cannot be read"};
        for (const std::string& group : file->groups())
            if (const std::string id = file->get_string(group, "id"); !id.empty())
                picture_names_[id] = file->get_string(group, key_in(lang_, "name"));
    }

    // "= English | code word | code word ...": the board's language takes its word from the line that names it.
    void add_words(const std::string& text) {
        std::vector<std::string> fields;
        for (const std::string& field : string_split(text.substr(1), '|'))
            fields.push_back(string_trim(field));
        if (fields.size() < 2 || fields[0].empty())
            fail("words are \"= English | code word | ...\"");
        // Every field is checked, also those for other languages, so a wrong code stops the build
        // in whichever language it is run.
        for (const std::string& field : fields | std::views::drop(1)) {
            // Only the first space divides, so a word can contain spaces. "= dog | de Hund" stores
            // "Hund" under "dog" when the board's language has the code de. If no field has the
            // board's code, nothing is stored and translated looks elsewhere.
            const auto space = field.find(' ');
            if (space == std::string::npos || !is_language(field.substr(0, space)))
                fail("\"" + field + "\" is not a language's code and a word");
            if (field.substr(0, space) == enum_code(lang_))
                words_[fields[0]] = string_trim(field.substr(space + 1));
        }
    }

    static bool is_language(const std::string& code) {
        return std::ranges::any_of(enum_rows<I18nLang>(), [&](const auto& row) { return code == row.code; });
    }

    // What a text of the source says in the board's language, or nothing when no source gives it.
    std::optional<std::string> translated(const std::string& english, const std::optional<std::string>& picture) {
        if (lang_ == I18nLang::EN || english.empty())
            return english;
        if (const auto word = words_.find(english); word != words_.end())
            return word->second;
        if (picture) {
            const auto name = picture_names_.find(*picture);
            if (name != picture_names_.end() && !name->second.empty())
                return name->second;
            // A text that goes with a picture is not looked up in the messages; it needs a word
            // line instead.
            return std::nullopt;
        }
        const char* translation = gettext(english.c_str());
        // gettext returns the very pointer it was given when it has no translation. Comparing
        // pointers, not letters, lets a translation count even if it is spelled like the English.
        if (translation == english.c_str())
            return std::nullopt;
        return translation;
    }

    std::string in_language(const std::string& english, const std::optional<std::string>& picture = {}) {
        const auto text = translated(english, picture);
        if (!text)
            fail("\"" + english + "\" has no words in the language " + enum_code(lang_));
        return *text;
    }

    void begin_page(const std::string& text) {
        const auto end = text.find(']');
        const auto parts =
            end == std::string::npos ? std::vector<std::string>{} : string_split(text.substr(end + 1), '|');
        // "[Food] 3x4 | de fr" leaves " 3x4 " and " de fr" after the bracket. The first gives 3
        // rows and 4 columns, since count trims its text, and the second the languages that get
        // the page.
        const auto size = parts.empty() ? std::vector<std::string>{} : string_split(parts[0], 'x');
        if (size.size() != 2 || parts.size() > 2)
            fail("a page is \"[Name] ROWSxCOLS\", and perhaps \"| code ...\"");
        const int rows = count(size[0]), cols = count(size[1]);
        if (rows < 1 || cols < 1 || rows * cols > 10000)
            fail("a page has from 1 to 10,000 places");
        if (parts.size() == 2) {
            std::vector<std::string> codes = string_split(parts[1], ' ');
            // Splitting at single spaces gives empty strings at the ends and between double
            // spaces.
            std::erase(codes, "");
            if (codes.empty() || !std::ranges::all_of(codes, is_language))
                fail("\"" + string_trim(parts[1]) + "\" are not the codes of languages");
            // While this is true, build passes over every line up to the next page heading.
            skipping_ = std::ranges::find(codes, enum_code(lang_)) == codes.end();
        } else {
            skipping_ = false;
        }
        page_ = nullptr;
        if (skipping_)
            return;
        // add_page takes no size, so the grid has to be in the style before the call.
        board_.style->page_n_rows = rows;
        board_.style->page_n_cols = cols;
        const std::string name = string_trim(text.substr(1, end - 1));
        // Only pages built for this language are compared. Two versions of a page for different
        // languages can share a name, and a jump then leads to whichever was built.
        if (pages_.contains(name))
            fail("two pages are called \"" + name + "\"");
        page_ = board_.page_list.add_page(in_language(name));
        // The key is the name in the source, not the translated one, because jumps use the
        // source's name in every language.
        pages_[name] = page_;
        place_ = 0;
        // Otherwise a ">" at the top of this page could be measured against a cell of the page
        // before.
        last_ = nullptr;
    }

    // "keys" and letters fill a place with each letter, and any other line one place.
    void add_places(const std::string& text) {
        if (!text.starts_with("keys ")) {
            add_place(text);
            return;
        }
        // "keys a b" fills two places, as if the lines "- | a | CmdType" and "- | b | CmdType"
        // stood there.
        for (const std::string& letter : string_split(text.substr(5), ' '))
            if (!letter.empty())
                add_place("- | " + letter + " | CmdType");
    }

    void add_place(const std::string& text) {
        if (page_ == nullptr)
            fail("a cell before the first page");
        if (place_ >= page_->n_rows() * page_->n_cols())
            fail("more cells than the page has places");
        // Places run along the rows. With 4 columns, the sixth line has place_ 5 and goes to row
        // 1, column 1, both counted from 0.
        const int row = place_ / page_->n_cols(), col = place_ % page_->n_cols();
        // Counted before the line is looked at, because "-" and ">" use up a place too.
        ++place_;
        if (text == ">") {
            // The cell must end exactly where this place begins, in the same row. A cell at column
            // 0 followed by two ">" grows to a span of 2 and then 3; after a "-" or at the start
            // of a row there is nothing to widen.
            if (!last_ || last_->area.row != row || last_->area.end_col() != col)
                fail("\">\" widens the cell to its left");
            page_->set_cell_span(*last_, 1, last_->area.col_span + 1);
            return;
        }
        const auto cell = page_->cell_at(row, col);
        // Stays empty after a "-", so that a ">" cannot reach across the gap.
        last_ = nullptr;
        if (text == "-")
            return;
        last_ = cell;

        std::vector<std::string> fields;
        for (const std::string& field : string_split(text, '|'))
            fields.push_back(string_trim(field));
        // Fields left out at the end become empty strings, so the four names below always have
        // something to refer to. They are references into fields, which must not change size after
        // this.
        fields.resize(std::max<size_t>(fields.size(), 4));
        const auto& [symbol, caption, classes, argument] = std::tie(fields[0], fields[1], fields[2], fields[3]);

        const auto& styles = board_.style->cell_style_list;
        std::vector<std::string> names = string_split(classes, ' ');
        std::erase(names, "");
        if (names.empty())
            names.push_back(CmdSay::TYPE.type_name);
        std::shared_ptr<CellStyle> style;
        // The first class decides the style, and later ones only add to the cell. The cell is
        // reset to the style just while it has neither a command nor live contents, so a second
        // class does not undo the first.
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
        if (cell->content_kind() == ContentKind::STATIC) {
            // A cell that says a word says its picture's name, and letters are the same in every language.
            const bool says = names.size() == 1 && names[0] == CmdSay::TYPE.type_name && symbol != "-";
            // With an argument, CmdType types the quoted letters instead of the caption, and the
            // caption is then translated like any other text.
            const bool letters = names.size() == 1 && names[0] == CmdType::TYPE.type_name && argument.empty();
            cell->set_fixed_text(
                letters ? caption : in_language(caption, says ? std::optional("koralu" + symbol) : std::nullopt));
        }
        // Without a symbol, a command that acts on its own shows its picture; letters and live contents show none.
        cell->picture = std::nullopt;
        const auto& commands = cell->commands();
        if (!commands.empty() && cell->content_kind() == ContentKind::STATIC &&
            !dynamic_cast<CmdType*>(commands[0].get()))
            cell->set_command_picture(*commands[0]);
        // Comes after the command's picture, so a symbol named in the source replaces it. An id
        // that is not a plain file name is not joined to the path and ends in the same fault as a
        // missing symbol.
        if (symbol != "-") {
            const std::string id = "koralu" + symbol;
            const auto picture = is_plain_file_name(id)
                                     ? Picture::from_symbol_file(library_ / library_format::IMAGES / id)
                                     : std::nullopt;
            if (!picture)
                fail("the library has no symbol \"" + symbol + "\"");
            cell->picture = picture;
        }
    }

    // Text contents are tried first, and then commands. Each class of a cell gets the same
    // argument, but only a jump, as the name of its page, and CmdType, as its letters, make use of
    // it.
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
            // The length is tested because a lone quote both starts and ends with one. From "ab"
            // in its quotes, four characters, the two in the middle are kept.
            if (argument.size() < 2 || !argument.starts_with('"') || !argument.ends_with('"'))
                fail("the letters to type stand in double quotes");
            type->use_cell_text = false;
            type->letters = argument.substr(1, argument.size() - 2);
        }
    }

    // Gives 0 for anything that is not wholly a number, such as "3a", or that does not fit an int.
    // begin_page refuses that together with a real 0 or a negative number.
    static int count(const std::string& text) {
        const std::string digits = string_trim(text);
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw Fault{"line " + std::to_string(line_) + ": " + what};
    }

    Path library_;
    I18nLang lang_;
    // The first goes from a picture's id to its name, the second from an English text to its word,
    // both in the board's language.
    std::map<std::string, std::string> picture_names_, words_;
    std::map<std::string, std::shared_ptr<Page>> pages_;
    bool skipping_ = false;
    Board board_;
    std::vector<Jump> jumps_;
    std::pair<int, int> grid_;
    std::shared_ptr<Page> page_;
    std::shared_ptr<Cell> last_;
    // The number of places used so far on page_, and so the index of the next one.
    int place_ = 0;
    int line_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: make-example-board SOURCE LIBRARY LANGUAGE BOARD\n";
        return EXIT_FAILURE;
    }
    const std::string code = argv[3];
    const I18nLang lang = enum_from_code<I18nLang>(code);
    // Turning the language back into its code shows whether the code given was really one from the
    // table.
    if (code != enum_code(lang)) {
        std::cerr << code << ": no language of the interface has this code\n";
        return EXIT_FAILURE;
    }
    // The language has to be set before the builder runs, because translated asks gettext, and the
    // types registered, because add_class creates them by name.
    i18n_apply_language(lang);
    text_content_register_types();
    command_register_types();
    const auto source = read_file(argv[1]);
    if (!source) {
        std::cerr << argv[1] << ": cannot be read\n";
        return EXIT_FAILURE;
    }
    try {
        Builder builder{Path(argv[2]), lang};
        Board& board = builder.build(*source);
        // Reached only when the whole source was built, so a fault in the source leaves BOARD
        // untouched.
        if (board.save_to_file(argv[4]) != BoardResult::OK)
            throw Fault{std::string("the board could not be written to ") + argv[4]};
    } catch (const Fault& fault) {
        std::cerr << argv[1] << ": " << fault.what << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
