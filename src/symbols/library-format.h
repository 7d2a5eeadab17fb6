// The names that the writer and the reader of a symbol library share; see docs/symbols.md.
#pragma once

#include "base/i18n.h"
#include "base/key-file.h"
#include "model/picture.h"

namespace koralu::library_format {

// The archive in the library's folder, and also its one entry.
inline constexpr const char* METADATA = "metadata";
// The folder beside it.
inline constexpr const char* IMAGES = LIBRARY_IMAGES;

inline std::string symbol_group(std::size_t number) {
    return numbered_group("S", number);
}

inline std::string key_in(I18nLang lang, const std::string& key) {
    return key + "_" + enum_code(lang);
}

} // namespace koralu::library_format
