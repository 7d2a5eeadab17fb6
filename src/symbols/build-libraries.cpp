/*
 * Runs the sets one after another, each in the subfolder that bears its name: the source is read
 * whole into symbols, which then go to the library writer. Progress and faults go to the console,
 * and only faults affect the exit status.
 */
#include "symbols/build-libraries.h"

#include "base/text.h"
#include "symbols/builders/library-writer.h"
#include "symbols/library-format.h"

namespace koralu {
namespace {

SymbolSource read_source(const SymbolSet& set, const Path& folder) {
    const auto text = read_file(folder / set.source_file);
    if (!text)
        return SymbolSource::broken(string_printf("Could not open %s", set.source_file));
    if (!g_utf8_validate_len(text->data(), text->size(), nullptr))
        return SymbolSource::broken(string_printf("%s is not UTF-8 text", set.source_file));
    return set.read(*text, folder);
}

// A set that is built already, or whose source is not there, is no failure.
bool build(const SymbolSet& set, const Path& folder) {
    g_print("Building %s library...\n", set.title);
    // The writer gives this folder its name as its last step, so its presence means a finished
    // library.
    if (is_folder(folder / library_format::IMAGES)) {
        g_print("%s/symbols/ folder exists\n", set.name);
        return true;
    }
    if (!file_exists(folder / set.source_file)) {
        g_print("Could not open %s\n", set.source_file);
        return true;
    }

    const SymbolSource source = read_source(set, folder);
    // The writer runs only if reading left no fault; either fault ends in the same message.
    if (const Fault fault = source.fault ? source.fault : write_symbol_library(set, source.symbols, folder)) {
        g_print("%s\nThe %s library was not built.\n", string_make_valid(*fault).c_str(), set.title);
        return false;
    }
    g_print("Done. %zu symbols.\n", source.symbols.size());
    return true;
}

} // namespace

int build_symbol_libs(const Path& folder) {
    int status = EXIT_SUCCESS;
    // A failed set does not end the loop, and a later success does not reset the status.
    for (const SymbolSet& set : {arasaac_set(), symbol_stix_set(), bliss_set(), koralu_symbols_set()})
        if (!build(set, folder / set.name))
            status = EXIT_FAILURE;
    return status;
}

} // namespace koralu
