// The sets that libraries are built from. Each reads its publisher's files into the one form that the writer takes.
#pragma once

#include "base/files.h"
#include "base/i18n.h"
#include "symbols/word-type.h"

#include <map>

namespace koralu {

// What went wrong, for the console; nothing if all went well.
using Fault = std::optional<std::string>;

struct SymbolWords {
    std::string name;
    std::vector<std::string> synonyms;
    std::string category;
};

struct SourceSymbol {
    std::size_t number; // Of its group in the metadata. The numbers rise, and may leave gaps.
    std::string id;
    Path image;
    SymbolLibraryWordType word_type = SymbolLibraryWordType::OTHER;
    std::map<I18nLang, SymbolWords> words = {};
};

struct SymbolSource {
    static SymbolSource broken(std::string fault) { return {{}, std::move(fault)}; }

    std::vector<SourceSymbol> symbols;
    Fault fault;
};

struct SymbolSet {
    const char* name;  // Of the library's folder.
    const char* title; // On the console.
    const char* full_name;
    std::string licence;
    const char* source_file;
    // `text` is that file, which is valid UTF-8, and `folder` is where it lies.
    SymbolSource (*read)(std::string_view text, const Path& folder);
};

SymbolSet arasaac_set();
SymbolSet symbol_stix_set();
SymbolSet bliss_set();
SymbolSet koralu_symbols_set();

// The entries between the semicolons, without the empty ones.
std::vector<std::string> split_keywords(std::string_view text);

} // namespace koralu
