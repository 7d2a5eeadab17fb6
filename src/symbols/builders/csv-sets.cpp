// The two sets whose source is a table with a line for each symbol: Bliss, and the program's own.
#include "base/text.h"
#include "symbols/builders/symbol-set.h"

namespace koralu {
namespace {

using enum I18nLang;

// Fields between semicolons, without quoting. One beyond the end of the line is empty.
class Row {
public:
    explicit Row(std::string_view line)
        : fields_(string_split(line.substr(0, line.size() - line.ends_with('\r')), ';')) {}

    std::size_t size() const { return fields_.size(); }
    std::string operator[](std::size_t column) const { return column < size() ? fields_[column] : ""; }

private:
    std::vector<std::string> fields_;
};

struct Layout {
    const char* id_prefix;
    std::size_t image_column;
    // A language without a column reads the English one.
    std::map<I18nLang, std::size_t> word_columns;
    std::optional<std::size_t> colour_column = {};
};

std::string tidy(std::string_view alternative) {
    return string_lower(string_replace(string_trim(alternative), "_", " "));
}

// A field holds the name and then the synonyms, between commas.
SymbolWords words_of(std::string_view field, std::string_view english_field) {
    const std::string_view named = field.empty() ? english_field : field;
    SymbolWords words;
    words.name = tidy(named.substr(0, named.find(',')));
    const auto alternatives = string_split(field, ',');
    for (std::size_t i = 1; i < alternatives.size(); ++i)
        words.synonyms.push_back(string_replace(tidy(alternatives[i]), "-", " "));
    return words;
}

SymbolLibraryWordType word_type_of(std::string_view colour) {
    using enum SymbolLibraryWordType;
    return colour == "YELLOW" ? NOUN : colour == "GREEN" ? ADJECTIVE : colour == "RED" ? VERB : OTHER;
}

SymbolSource read_table(std::string_view text, const Path& folder, const Layout& layout) {
    SymbolSource source;
    const auto lines = string_split(text, '\n');
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const Row row(lines[line]);
        SourceSymbol symbol{line - 1, layout.id_prefix + row[0], folder / (row[layout.image_column] + ".png")};
        if (!file_exists(symbol.image))
            continue;
        if (layout.colour_column)
            symbol.word_type = word_type_of(row[*layout.colour_column]);
        const std::string english = row[layout.word_columns.at(EN)];
        for (const auto& lang : enum_rows<I18nLang>()) {
            const auto column = layout.word_columns.find(lang.value);
            symbol.words[lang.value] =
                words_of(column != layout.word_columns.end() ? row[column->second] : english, english);
        }
        source.symbols.push_back(std::move(symbol));
    }
    return source;
}

SymbolSource read_bliss(std::string_view text, const Path& folder) {
    return read_table(text, folder, {"bliss", 6, {{IT, 2}, {FR, 3}, {ES, 4}, {EN, 6}}, 7});
}

SymbolSource read_koralu(std::string_view text, const Path& folder) {
    Layout layout{"koralu", 0, {{EN, 1}, {ES, 2}, {FR, 3}, {IT, 4}}};
    // The other languages get a further column by putting their code at its head.
    const Row header(text.substr(0, text.find('\n')));
    for (std::size_t column = 5; column < header.size(); ++column)
        layout.word_columns.emplace(enum_from_code<I18nLang>(header[column]), column);
    return read_table(text, folder, layout);
}

} // namespace

SymbolSet bliss_set() {
    return {.name = "bliss",
            .title = "Bliss",
            .full_name = "Bliss",
            .licence = "Blissymbol resources by Blissymbolics Communication International "
                       "(https://www.blissymbolics.org), under Creative Commons Attribution-ShareAlike 3.0 Unported.",
            .source_file = "bliss.csv",
            .read = read_bliss};
}

SymbolSet koralu_symbols_set() {
    // CC BY-SA 4.0 asks for the authors, the notice, the source, the licence's address, the disclaimer and what was
    // changed; and the scrambling must not pass for a measure that restricts the pictures' use. The library keeps the
    // text in English, and the preferences show it in the interface language.
    const char* licence =
        // TRANSLATORS: Keep the names and the addresses of the licences as they are.
        N_("Drawings and words by the Koralu developers, GNU GPL 3 or later. Emoji pictures: Emoji One "
           "artwork © 2014 Ranks.com Inc. (emojione.com), from "
           "https://github.com/jonathanwiesel/gemojione, under CC BY-SA 4.0 "
           "(https://creativecommons.org/licenses/by-sa/4.0/), without warranties. Changed by the "
           "Koralu developers under the same licence: drawn 460\u00a0×\u00a0460 pixels with a "
           "transparent margin of 20 pixels and rendered to PNG files of 500\u00a0×\u00a0500 pixels. "
           "Their scrambling is the library's file format, described in docs/file-formats.md of "
           "Koralu's source, and no technical protection. Emoji names and keywords: Unicode CLDR, "
           "© 1991-2022 Unicode, Inc., Unicode licence (Unicode-DFS-2016).");
    return {.name = "koralu",
            .title = "KoraluSymbols",
            .full_name = "Koralu",
            .licence = licence,
            .source_file = "koralu.csv",
            .read = read_koralu};
}

} // namespace koralu
