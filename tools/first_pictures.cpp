// Prints the picture that the symbol search offers first for each word, as the strip and the table would show it.
//
// Reads lines "CODE<TAB>WORD" (a language's code, then the word as a carer types it) and writes each line back with
// the first hit's id and name, or two empty fields when nothing is found. The libraries are those installed.
#include "base/enum-table.h"
#include "base/paths.h"
#include "base/text.h"
#include "symbols/symbol-library.h"

#include <glib.h>

#include <iostream>
#include <map>

using namespace koralu;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: first-pictures LIBRARY < WORDS\n";
        return EXIT_FAILURE;
    }
    const Path folder = util_resource_filename("symbols") / argv[1];
    if (!SymbolLibrary::library_is_present(folder)) {
        std::cerr << "No library " << folder << '\n';
        return EXIT_FAILURE;
    }
    std::map<I18nLang, SymbolLibrary> libraries;
    for (std::string line; std::getline(std::cin, line);) {
        const auto fields = string_split(line, '\t');
        if (fields.size() != 2) {
            std::cerr << "Not a code and a word: " << line << '\n';
            return EXIT_FAILURE;
        }
        const auto lang = enum_from_code<I18nLang>(fields[0]);
        auto [library, is_new] = libraries.try_emplace(lang, folder, lang);
        if (is_new) {
            library->second.load_async();
            // The load hands its index over on the main loop.
            while (!library->second.loaded())
                if (!g_main_context_iteration(nullptr, false))
                    g_usleep(1000);
        }
        SymbolResults results;
        library->second.search(results, fields[1], 1);
        std::cout << line << '\t' << (results.empty() ? "" : results[0].symbol->id) << '\t'
                  << (results.empty() ? "" : results[0].symbol->name) << '\n';
    }
}
