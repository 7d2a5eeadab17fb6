// The ARASAAC set: a key file of keywords, and a folder of images named by their ids.
#include "base/text.h"
#include "symbols/builders/symbol-set.h"
#include "symbols/library-format.h"

namespace koralu {
namespace {

using namespace library_format;

// Turns each numbered group into a symbol. Whether the picture exists is not checked here; the
// writer reports one that it cannot read.
SymbolSource read_keywords(std::string_view text, const Path& folder) {
    const auto file = KeyFile::parse(text);
    if (!file)
        return SymbolSource::broken("arasaac_keywords is not a key file");

    SymbolSource source;
    // Numbering starts at 1 and must have no gap, since the first missing group ends the reading:
    // of groups 1, 2 and 4, only 1 and 2 are taken.
    for (std::size_t number = 1; file->has_group(symbol_group(number)); ++number) {
        const std::string group = symbol_group(number);
        const std::string id = file->get_string(group, "id");
        SourceSymbol symbol{number, id, folder / "png" / (id + ".png")};
        for (const auto& lang : enum_rows<I18nLang>()) {
            // Makes an entry for every language, so one without keywords still reaches the
            // metadata, with an empty name.
            SymbolWords& words = symbol.words[lang.value];
            if (const auto keywords = split_keywords(file->get_string(group, key_in(lang.value, "keywords")));
                !keywords.empty()) {
                // The first keyword is the name and the rest are synonyms: "house;home;hut" gives
                // "house" with "home" and "hut".
                words.name = keywords.front();
                words.synonyms.assign(keywords.begin() + 1, keywords.end());
            }
        }
        source.symbols.push_back(std::move(symbol));
    }
    return source;
}

} // namespace

SymbolSet arasaac_set() {
    return {.name = "arasaac",
            .title = "ARASAAC",
            .full_name = "ARASAAC",
            .licence = string_printf("Pictograms by Sergio Palao, from ARASAAC (https://arasaac.org), %s CC BY-NC-SA",
                                     _("licence")),
            .source_file = "arasaac_keywords",
            .read = read_keywords};
}

} // namespace koralu
