// The program's own fonts. It never draws with the system's.
#pragma once

#include "base/files.h"
#include "draw/canvas.h"

namespace koralu {

struct FontsFontStyle {
    std::string name;
    FontFace face;
};

struct FontsFontFamily {
    std::string name;
    bool russian = false; // It can show Cyrillic.
    std::vector<FontsFontStyle> styles;

    const FontsFontStyle* find_style(std::string_view style) const;
};

// Every face in and below the folder, in the order of the file names.
std::vector<FontsFontFamily> fonts_scan_fonts_dir(const Path& folder);

// The installed fonts, read at the first call. Main thread only, like all that follows.
const std::vector<FontsFontFamily>& fonts_families();
const FontsFontFamily* fonts_find_family(std::string_view family);
// Never fails: an unknown name gives Roboto Regular, or the system's sans serif if even that is missing.
FontFace fonts_get_face(const std::string& family, const std::string& style);
// `face` itself, unless the text has Cyrillic letters and its family has none. Roboto then stands in.
FontFace fonts_face_for_text(const FontFace& face, std::string_view text);

} // namespace koralu
