// Prints the picture that the symbol search offers first for each word, as the strip and the table would show it.
//
// Reads lines "CODE<TAB>WORD" (a language's code, then the word as a carer types it) and writes each line back with
// the first hit's id and name, or two empty fields when nothing is found. LIBRARY is an installed library's short name.
#include "base/enum-table.h"
#include "base/paths.h"
#include "base/text.h"
#include "symbols/symbol-library.h"

#include <glib.h>

#include <iostream>
#include <map>

using namespace koralu;

namespace {

// The load hands its index over on the main loop; one that fails says nothing, so a minute is its limit.
bool load(SymbolLibrary& library) {
    library.load_async();
    const gint64 deadline = g_get_monotonic_time() + 60 * G_USEC_PER_SEC;
    while (!library.loaded() && g_get_monotonic_time() < deadline)
        if (!g_main_context_iteration(nullptr, false))
            g_usleep(1000);
    return library.loaded();
}

} // namespace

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
        if (fields[0] != enum_code(lang)) {
            std::cerr << "No language " << fields[0] << '\n';
            return EXIT_FAILURE;
        }
        auto [library, is_new] = libraries.try_emplace(lang, folder, lang);
        if (is_new && !load(library->second)) {
            std::cerr << "Cannot load " << folder << '\n';
            return EXIT_FAILURE;
        }
        SymbolResults results;
        library->second.search(results, fields[1], 1);
        std::cout << line << '\t' << (results.empty() ? "" : results[0].symbol->id) << '\t'
                  << (results.empty() ? "" : results[0].symbol->name) << '\n';
    }
}
