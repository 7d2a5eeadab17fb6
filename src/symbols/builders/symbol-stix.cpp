// The SymbolStix set: an XML catalogue, completed by a key file for each of three more languages.
#include "base/text.h"
#include "symbols/builders/symbol-set.h"
#include "symbols/library-format.h"

#include <array>
#include <ranges>

namespace koralu {
namespace {

using enum I18nLang;
using namespace library_format;

constexpr std::pair<const char*, I18nLang> LANGUAGE_ELEMENTS[] = {
    {"ES", ES}, {"en-US", EN}, {"FR", FR}, {"IT", IT}, {"PT-BR", PT}};

// Of the texts that name no word type, the console shows this many, and counts the rest.
constexpr std::size_t UNKNOWN_WORD_TYPES_SHOWN = 10;

// How many of each element that says what a text is are open, since one may lie within another of its name. They are
// counted as they open and close, so that a text is placed in the same few steps however deep it lies.
struct OpenElements {
    int symbol = 0, names = 0, synonyms = 0, category = 0, word_type = 0;
    std::array<int, std::size(LANGUAGE_ELEMENTS)> languages{};

    void open(std::string_view element) {
        if (int* count = count_of(element))
            ++*count;
    }
    void close(std::string_view element) {
        if (int* count = count_of(element))
            --*count;
    }

private:
    // Nothing for an element that says nothing.
    int* count_of(std::string_view element) {
        for (const auto& [name, count] : {std::pair{"symbol", &symbol},
                                          {"names", &names},
                                          {"synonyms", &synonyms},
                                          {"category", &category},
                                          {"wordType", &word_type}})
            if (element == name)
                return count;
        for (std::size_t i = 0; i < languages.size(); ++i)
            if (element == LANGUAGE_ELEMENTS[i].first)
                return &languages[i];
        return nullptr;
    }
};

class SymbolStixParser {
public:
    explicit SymbolStixParser(Path folder) : folder_(std::move(folder)) {}

    SymbolSource parse(std::string_view xml) && {
        GMarkupParser callbacks{};
        callbacks.start_element = [](GMarkupParseContext*, const char* element, const char** names, const char** values,
                                     void* self, GError**) {
            auto* parser = static_cast<SymbolStixParser*>(self);
            parser->open_.open(element);
            if (g_str_equal(element, "symbol"))
                parser->start_symbol(names, values);
        };
        callbacks.end_element = [](GMarkupParseContext*, const char* element, void* self, GError**) {
            static_cast<SymbolStixParser*>(self)->open_.close(element);
        };
        callbacks.text = [](GMarkupParseContext*, const char* text, gsize size, void* self, GError**) {
            static_cast<SymbolStixParser*>(self)->take_text({text, size});
        };
        const Handle<GMarkupParseContext, g_markup_parse_context_free> context(
            g_markup_parse_context_new(&callbacks, GMarkupParseFlags{}, this, nullptr));

        GError* error = nullptr;
        if (g_markup_parse_context_parse(context.get(), xml.data(), xml.size(), &error))
            g_markup_parse_context_end_parse(context.get(), &error);
        if (const Handle<GError, g_error_free> failure{error})
            return SymbolSource::broken(string_printf("symbolstix:101: %s", failure->message));
        tell_unknown_word_types();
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

    void take_text(const std::string& text) {
        if (open_.symbol == 0)
            return;
        SourceSymbol& symbol = symbols_.back();
        for (std::size_t i = 0; i < open_.languages.size(); ++i) {
            if (open_.languages[i] == 0)
                continue;
            SymbolWords& words = symbol.words[LANGUAGE_ELEMENTS[i].second];
            if (open_.names)
                words.name = text;
            else if (open_.synonyms && !text.empty())
                words.synonyms.push_back(text);
            else if (open_.category)
                words.category = text;
        }
        if (open_.word_type)
            symbol.word_type = word_type_of(text);
    }

    SymbolLibraryWordType word_type_of(const std::string& text) {
        for (const auto& row : enum_rows<SymbolLibraryWordType>())
            if (text == i18n_english(row.label))
                return row.value;
        ++unknown_word_types_[text];
        return SymbolLibraryWordType::OTHER;
    }

    // Once for each text, and only for a catalogue that was read whole: a line for each symbol of a broken or hostile
    // one would bury what the console has to say.
    void tell_unknown_word_types() const {
        const std::size_t shown = unknown_word_types_.size() <= UNKNOWN_WORD_TYPES_SHOWN + 1
                                      ? unknown_word_types_.size()
                                      : UNKNOWN_WORD_TYPES_SHOWN;
        for (const auto& [text, times] : unknown_word_types_ | std::views::take(shown)) {
            if (times == 1)
                g_print("Unknown word type: '%s'\n", text.c_str());
            else
                g_print("Unknown word type: '%s' (%zu times)\n", text.c_str(), times);
        }
        if (shown < unknown_word_types_.size())
            g_print("... and %zu more unknown word types\n", unknown_word_types_.size() - shown);
    }

    Path folder_;
    std::vector<SourceSymbol> symbols_;
    OpenElements open_;
    std::map<std::string, std::size_t> unknown_word_types_; // How often each text stands for a word type.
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
