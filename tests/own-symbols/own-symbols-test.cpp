#include "base/text.h"
#include "support/symbol-fixture.h"

namespace koralu::test {
namespace {

const Path FOLDER = util_resource_filename("symbols/koralu");

TEST(OwnSymbols, AreInstalledWithoutTheirSource) {
    EXPECT_EQ(list_folder(FOLDER), (std::vector{FOLDER / "metadata", FOLDER / "symbols"}));
    EXPECT_GE(list_folder(FOLDER / "symbols").size(), 1000u);
}

TEST(OwnSymbols, EveryCoreWordFindsItsPictureFirstInEveryLanguage) {
    const auto lines =
        string_split(string_trim(read_file(source_file("../data/symbols/core-words.csv")).value()), '\n');
    const auto header = string_split(lines.front(), ';');
    for (const auto& lang : enum_rows<I18nLang>()) {
        SymbolLibrary library(FOLDER, lang.value);
        load_and_wait(library);
        const auto column = std::ranges::find(header, lang.code) - header.begin();
        for (const std::string& line : lines | std::views::drop(1)) {
            const auto fields = string_split(line, ';');
            const std::string word = string_split(fields.at(column), ',').front();
            SymbolResults results;
            library.search(results, word, 1);
            EXPECT_EQ(ids_of(results), std::vector{"koralu" + fields[0]}) << lang.code << ": " << word;
            if (lang.value == I18nLang::EN && !results.empty()) {
                EXPECT_EQ(results[0].picture().value().source_size(), (Size{500, 500})) << word;
            }
        }
    }
}

} // namespace
} // namespace koralu::test
