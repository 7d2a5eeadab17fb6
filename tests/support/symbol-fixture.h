// Small symbol libraries in the scratch folder, made by the program's own writer.
#pragma once

#include "support/main-loop.h"
#include "support/run-tests.h"
#include "symbols/builders/library-writer.h"
#include "symbols/symbol-libraries.h"

#include <gtest/gtest.h>

namespace koralu::test {

// Makes symbol libraries whose pictures can be told apart by colour alone, and loads them.
// `write_library` draws one plain picture for each symbol and hands them to the real writer, the
// loaders wait until the libraries are ready, and `colour_of` reads back which picture a test was
// given. A failed assertion here or in the loaders only returns from that function, so the calling
// test goes on.
inline void put_file(const Path& file, std::string_view contents) {
    ASSERT_TRUE(make_folder(file.parent_path()) && util_set_file_contents(file, contents));
}

// A square of one colour.
inline std::string plain_png(std::uint32_t rgb, int side = 8) {
    const Image image = make_image({side, side});
    const Pixbuf pixbuf = pixbuf_from_image(image);
    // The fill colour is RGBA, so the last byte makes it opaque: 0x112233 becomes 0x112233FF.
    pixbuf->fill(rgb << 8 | 0xFF);
    return encode_png(pixbuf).value();
}

// Gives 0xRRGGBB, or -1 for no picture.
inline int colour_of(const std::optional<Picture>& picture) {
    const Pixbuf pixbuf = picture ? load_pixbuf(picture->media().file) : Pixbuf();
    // The first pixel speaks for the whole picture, which holds for those from `plain_png`.
    const guint8* rgb = pixbuf ? pixbuf->get_pixels() : nullptr;
    return rgb ? rgb[0] << 16 | rgb[1] << 8 | rgb[2] : -1;
}

inline std::vector<std::string> ids_of(const SymbolResults& results) {
    std::vector<std::string> ids;
    for (const auto& result : results)
        ids.push_back(result.symbol->id);
    return ids;
}

// The ids are "s0", "s1" and so on, and the colours count up from `first_colour`. Every language gets the same words.
inline Path write_library(const std::string& name, const std::vector<SymbolLibrarySymbol>& symbols,
                          std::uint32_t first_colour = 0) {
    const Path folder = scratch("symbols") / name;
    std::vector<SourceSymbol> sources;
    for (const auto& symbol : symbols) {
        const std::string id = "s" + std::to_string(sources.size());
        SourceSymbol source{sources.size(), id, folder / (id + ".png"), symbol.word_type};
        for (const auto& lang : enum_rows<I18nLang>())
            source.words[lang.value] = {symbol.name, symbol.synonyms, symbol.category};
        // This must come before the symbol is added, while the size is still its index: with a
        // `first_colour` of 0x10, "s0" gets 0x10 and "s1" gets 0x11.
        put_file(source.image, plain_png(first_colour + sources.size()));
        sources.push_back(source);
    }
    SymbolSet set = koralu_symbols_set();
    set.full_name = name.c_str();
    // Clears what an earlier call with the same name wrote there.
    remove_path(folder / "symbols");
    EXPECT_EQ(write_symbol_library(set, sources, folder), std::nullopt);
    return folder;
}

// The id stays empty because `write_library` gives out its own.
inline SymbolLibrarySymbol named(const std::string& name, const std::vector<std::string>& synonyms = {},
                                 SymbolLibraryWordType type = SymbolLibraryWordType::OTHER) {
    return {"", type, name, synonyms, ""};
}

inline void load_and_wait(SymbolLibrary& library) {
    library.load_async();
    ASSERT_TRUE(run_until([&] { return library.loaded(); }));
}

inline void load_and_wait(SymbolLibraries& libraries, I18nLang lang = I18nLang::EN) {
    // Finding comes first, as the names waited for below are those of the libraries it found.
    libraries.find_installed(lang);
    libraries.load();
    for (const std::string& name : libraries.names())
        ASSERT_TRUE(run_until([&] { return libraries.from_name(name)->loaded(); }));
}

} // namespace koralu::test
