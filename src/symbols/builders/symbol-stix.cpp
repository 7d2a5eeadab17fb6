// The SymbolStix set: an XML catalogue, completed by a key file for each of three more languages.
#include "base/text.h"
#include "symbols/builders/symbol-set.h"
#include "symbols/library-format.h"

namespace koralu {
namespace {

using enum I18nLang;
using namespace library_format;

constexpr std::pair<const char*, I18nLang> LANGUAGE_ELEMENTS[] = {
    {"ES", ES}, {"en-US", EN}, {"FR", FR}, {"IT", IT}, {"PT-BR", PT}};

bool is_open(GMarkupParseContext* context, std::string_view element) {
    for (const GSList* open = g_markup_parse_context_get_element_stack(context); open; open = open->next)
        if (element == static_cast<const char*>(open->data))
            return true;
    return false;
}

SymbolLibraryWordType word_type_of(const std::string& text) {
    for (const auto& row : enum_rows<SymbolLibraryWordType>())
        if (text == i18n_english(row.label))
            return row.value;
    g_print("Unknown word type: '%s'\n", text.c_str());
    return SymbolLibraryWordType::OTHER;
}

class SymbolStixParser {
public:
    explicit SymbolStixParser(Path folder) : folder_(std::move(folder)) {}

    SymbolSource parse(std::string_view xml) && {
        GMarkupParser callbacks{};
        callbacks.start_element = [](GMarkupParseContext*, const char* element, const char** names, const char** values,
                                     void* self, GError**) {
            if (g_str_equal(element, "symbol"))
                static_cast<SymbolStixParser*>(self)->start_symbol(names, values);
        };
        callbacks.text = [](GMarkupParseContext* context, const char* text, gsize size, void* self, GError**) {
            if (is_open(context, "symbol"))
                static_cast<SymbolStixParser*>(self)->take_text(context, {text, size});
        };
        const Handle<GMarkupParseContext, g_markup_parse_context_free> context(
            g_markup_parse_context_new(&callbacks, GMarkupParseFlags{}, this, nullptr));

        GError* error = nullptr;
        if (g_markup_parse_context_parse(context.get(), xml.data(), xml.size(), &error))
            g_markup_parse_context_end_parse(context.get(), &error);
        if (const Handle<GError, g_error_free> failure{error})
            return SymbolSource::broken(string_printf("symbolstix:101: %s", failure->message));
        return {std::move(symbols_), std::nullopt};
    }

private:
    void start_symbol(const char** names, const char** values) {
        std::map<std::string, std::string> attributes;
        for (; *names; ++names, ++values)
            attributes[*names] = *values;
        // Joined as text, because a "filePath" may begin with a slash and still mean the library's folder.
        const Path image = folder_.native() + "/" + attributes["filePath"] + "/" + attributes["fileName"] + ".png";
        symbols_.push_back({symbols_.size(), attributes["id"], image, SymbolLibraryWordType::NOUN});
    }

    void take_text(GMarkupParseContext* context, const std::string& text) {
        SourceSymbol& symbol = symbols_.back();
        for (const auto& [element, lang] : LANGUAGE_ELEMENTS) {
            if (!is_open(context, element))
                continue;
            SymbolWords& words = symbol.words[lang];
            if (is_open(context, "names"))
                words.name = text;
            else if (is_open(context, "synonyms") && !text.empty())
                words.synonyms.push_back(text);
            else if (is_open(context, "category"))
                words.category = text;
        }
        if (is_open(context, "wordType"))
            symbol.word_type = word_type_of(text);
    }

    Path folder_;
    std::vector<SourceSymbol> symbols_;
};

void add_translation(std::vector<SourceSymbol>& symbols, I18nLang lang, const Path& folder) {
    const std::string name = key_in(lang, "symbolstix");
    const auto file = KeyFile::load(folder / name);
    if (!file) {
        g_print("Could not open %s\n", name.c_str());
        return;
    }
    for (SourceSymbol& symbol : symbols) {
        const std::string group = symbol_group(symbol.number);
        symbol.words[lang].name = file->get_string(group, key_in(lang, "name"));
        symbol.words[lang].synonyms = split_keywords(file->get_string(group, key_in(lang, "synonyms")));
    }
}

SymbolSource read_catalogue(std::string_view xml, const Path& folder) {
    SymbolSource source = SymbolStixParser(folder).parse(xml);
    for (const I18nLang lang : {RU, CA, EU})
        add_translation(source.symbols, lang, folder);
    for (SourceSymbol& symbol : source.symbols) {
        if (!file_exists(symbol.image))
            return SymbolSource::broken(string_printf("'%s' not found", symbol.image.c_str()));
        for (const auto& lang : enum_rows<I18nLang>())
            if (std::string& name = symbol.words[lang.value].name; name.empty())
                name = symbol.words[EN].name;
    }
    return source;
}

} // namespace

SymbolSet symbol_stix_set() {
    return {.name = "symbolstix",
            .title = "SymbolStix",
            .full_name = "SymbolStix",
            .licence = "The SymbolStix pictograms are © their publisher, and are used under its licence. "
                       "All rights reserved.",
            .source_file = "symbolstix.xml",
            .read = read_catalogue};
}

} // namespace koralu
