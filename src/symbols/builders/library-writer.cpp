/*
 * Checks all symbols before touching the disk, then writes scrambled images into a temporary
 * folder, the metadata archive beside it, and finally renames the folder. A failure on the way
 * removes what was written, so that the next run can start afresh.
 */
#include "symbols/builders/library-writer.h"

#include "base/parallel.h"
#include "base/scramble.h"
#include "base/text.h"
#include "base/zip.h"
#include "symbols/library-format.h"

#include <glibmm/datetime.h>

namespace koralu {
namespace {

namespace fs = std::filesystem;
using namespace library_format;
using Symbols = std::vector<SourceSymbol>;

// Links are followed, so that one cannot lead out either.
bool lies_under(const Path& file, const Path& folder) {
    // On an error `way` is empty and the answer is no. For the folder /lib, /lib/png/a.png becomes
    // "png/a.png" and passes, while /other/a.png becomes "../other/a.png" and does not.
    std::error_code error;
    const Path way = fs::relative(file, folder, error);
    return !way.empty() && *way.begin() != "..";
}

// The id becomes the name of the image file in the library, hence the demand for a plain and
// unambiguous one.
Fault check(const Symbols& symbols, const Path& folder) {
    std::map<std::string, Path> images;
    for (const SourceSymbol& symbol : symbols) {
        if (!is_plain_file_name(symbol.id))
            return string_printf("The id '%s' is not a plain file name", symbol.id.c_str());
        if (!lies_under(symbol.image, folder))
            return string_printf("'%s' lies outside the library's folder", symbol.image.c_str());
        // `emplace` keeps the first image of an id, so a repeated id passes only if it names the
        // same image.
        if (images.emplace(symbol.id, symbol.image).first->second != symbol.image)
            return string_printf("Two pictures have the id '%s'", symbol.id.c_str());
    }
    return std::nullopt;
}

bool write_images(const Symbols& symbols, const Path& folder) {
    if (!make_folder(folder))
        return false;
    // Atomic because the loop body below may run on several threads at once.
    std::atomic<bool> written = true;
    // An unreadable image is only reported, whereas a failed write fails the library. After that,
    // the remaining rounds write nothing more.
    parallel_for(symbols.size(), [&](std::size_t i) {
        auto bytes = read_file(symbols[i].image);
        if (!bytes)
            g_print("Could not read %s\n", string_make_valid(symbols[i].image.native()).c_str());
        else if (written && !util_set_file_contents(folder / symbols[i].id, scramble_symbol(std::move(*bytes))))
            written = false;
    });
    return written;
}

// Relies on the symbols being in rising order of number, as the count is taken from the last one.
bool write_metadata(const SymbolSet& set, const Symbols& symbols, const Path& target) {
    KeyFile file;
    for (const SourceSymbol& symbol : symbols) {
        const std::string group = symbol_group(symbol.number);
        file.set_string(group, "id", symbol.id);
        file.set_string(group, "word_type", enum_code(symbol.word_type));
        for (const auto& [lang, words] : symbol.words) {
            file.set_string(group, key_in(lang, "name"), words.name);
            file.set_string(group, key_in(lang, "category"), words.category);
            file.set_string_list(group, key_in(lang, "synonyms"), words.synonyms);
        }
    }
    file.set_string("File", "format_version", "1");
    // One past the highest number, not the count of symbols: the numbers 0, 1 and 4 give 5, so a
    // reader that runs up to it reaches the last group despite the gaps.
    file.set_int("File", "n_symbols", symbols.empty() ? 0 : symbols.back().number + 1);
    file.set_string("File", "full_name", set.full_name);
    file.set_string("File", "licence", set.licence);
    file.set_string("File", "date", Glib::DateTime::create_now_utc().format_iso8601());

    ZipWriter archive;
    archive.add_file(METADATA, file.to_data());
    const auto bytes = archive.to_bytes();
    return bytes && util_set_file_contents(target, *bytes);
}

} // namespace

Fault write_symbol_library(const SymbolSet& set, const Symbols& symbols, const Path& folder) {
    if (Fault fault = check(symbols, folder))
        return fault;

    // The images' folder says that a library is built, so it gets its name last: a run that is killed blocks no other.
    const Path unfinished = folder / "symbols.unfinished";
    // Clears what a killed run may have left, so that no stale image gets into the new library.
    // The metadata must be in place before the rename, which declares the library built.
    if (remove_path(unfinished) && write_images(symbols, unfinished) &&
        write_metadata(set, symbols, folder / METADATA)) {
        if (rename(unfinished.c_str(), (folder / IMAGES).c_str()) == 0)
            return std::nullopt;
        // Without the images' folder the metadata would describe a library that does not exist.
        remove_path(folder / METADATA);
    }
    remove_path(unfinished);
    return string_printf("Could not write into %s", folder.c_str());
}

} // namespace koralu
