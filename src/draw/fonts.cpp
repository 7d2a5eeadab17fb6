/*
 * Reads the font files below the "fonts" resource folder once, and finds cairo faces in them by
 * family and style. Whichever lookup comes first sets off the scan; later ones search the same
 * list. That list never changes afterwards, so pointers into it stay valid. A name that is not
 * found leads to a warning and a fallback face.
 */
#include "draw/fonts.h"

#include "base/paths.h"

#include <cairomm/fontface.h>

#include <algorithm>
#include <set>

namespace koralu {
namespace {

// Names must match the family name inside the font file exactly. A family left out here has its
// Cyrillic text drawn in Roboto.
constexpr std::string_view FONTS_FAMILIES_RUSSIAN[] = {"Arimo",      "Bad Script",     "Cuprum",    "Exo 2",
                                                       "Lora",       "Neucha",         "Noto Sans", "Open Sans",
                                                       "PT Sans",    "PT Sans Narrow", "Roboto",    "Roboto Condensed",
                                                       "Roboto Slab"};

// Cairo's caches may use a face until the process ends, so neither FreeType nor its faces are ever closed.
FT_Library fonts_library() {
    static const FT_Library library = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return library;
}

// Files that name the same family add their styles to one entry, wherever they lie. Only the first
// face of a file is read.
void fonts_load_face(std::vector<FontsFontFamily>& families, const Path& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(fonts_library(), file.c_str(), 0, &face) != 0 || !face->family_name || !face->style_name) {
        g_warning("fonts:187: Could not load font %s", file.c_str());
        FT_Done_Face(face);
        return;
    }
    const std::string name = face->family_name;
    auto family = std::ranges::find(families, name, &FontsFontFamily::name);
    // The insertion may move the whole vector, so the iterator it returns replaces the old one.
    if (family == families.end())
        family = families.insert(family, {name, std::ranges::count(FONTS_FAMILIES_RUSSIAN, name) > 0, {}});

    // Boards ask for "Regular", which some editions of a family call "Book".
    const std::string style = face->style_name;
    family->styles.push_back({style == "Book" ? "Regular" : style, Cairo::FtFontFace::create(face, 0)});
}

// Goes down into subfolders with the same list. Whatever does not end in ".txt" is tried as a
// font, so a stray file costs a warning but does not stop the scan.
void scan(std::vector<FontsFontFamily>& families, const Path& folder) {
    if (!is_folder(folder))
        g_warning("fonts:159: Could not open %s", folder.c_str());
    for (const Path& entry : list_folder(folder)) {
        if (is_folder(entry))
            scan(families, entry);
        else if (entry.extension() != ".txt")
            fonts_load_face(families, entry);
    }
}

const FontsFontStyle* find_style(std::string_view family, std::string_view style) {
    const FontsFontFamily* found = fonts_find_family(family);
    return found ? found->find_style(style) : nullptr;
}

// Every cell of every layout asks for its face, so each missing one is reported once.
void report_missing(const std::string& family, const std::string& style) {
    // The key is the pair, so a missing family is reported once for each style asked of it.
    static std::set<std::pair<std::string, std::string>> reported;
    if (!reported.emplace(family, style).second)
        return;
    if (fonts_find_family(family))
        g_warning("fonts:84: Font style not found: %s (%s)", family.c_str(), style.c_str());
    else
        g_warning("fonts:87: Font family not found: %s", family.c_str());
}

} // namespace

// The match is exact, including case. If two styles share a name, as when "Book" was renamed
// beside a "Regular", the first one read wins.
const FontsFontStyle* FontsFontFamily::find_style(std::string_view style) const {
    const auto found = std::ranges::find(styles, style, &FontsFontStyle::name);
    return found != styles.end() ? &*found : nullptr;
}

// Scans anew at each call and gives the caller its own list, unlike fonts_families().
std::vector<FontsFontFamily> fonts_scan_fonts_dir(const Path& folder) {
    std::vector<FontsFontFamily> families;
    scan(families, folder);
    return families;
}

const std::vector<FontsFontFamily>& fonts_families() {
    static const auto families = fonts_scan_fonts_dir(util_resource_filename("fonts"));
    return families;
}

const FontsFontFamily* fonts_find_family(std::string_view family) {
    const auto found = std::ranges::find(fonts_families(), family, &FontsFontFamily::name);
    return found != fonts_families().end() ? &*found : nullptr;
}

FontFace fonts_get_face(const std::string& family, const std::string& style) {
    if (const FontsFontStyle* wanted = find_style(family, style))
        return wanted->face;
    report_missing(family, style);
    // Looks Roboto up directly instead of calling this function again, which would never end if
    // Roboto were missing.
    if (const FontsFontStyle* fallback = find_style("Roboto", "Regular"))
        return fallback->face;
    return Cairo::ToyFontFace::create("sans-serif", Cairo::FONT_SLANT_NORMAL, Cairo::FONT_WEIGHT_NORMAL);
}

FontFace fonts_face_for_text(const FontFace& face, std::string_view text) {
    // In UTF-8, these bytes begin the Cyrillic letters and nothing else.
    if (text.find_first_of("\xD0\xD1\xD2\xD3") == text.npos)
        return face;
    // A face does not tell its family here, so it is sought by identity. That works because
    // fonts_get_face() hands out the stored faces themselves. A face from elsewhere, such as the
    // sans serif fallback, matches nothing and is returned as it came. The style is kept where
    // Roboto has it: Bold stays Bold, while a style unknown to Roboto becomes Regular.
    for (const FontsFontFamily& family : fonts_families())
        for (const FontsFontStyle& style : family.styles)
            if (style.face == face && !family.russian)
                return fonts_get_face("Roboto", find_style("Roboto", style.name) ? style.name : "Regular");
    return face;
}

} // namespace koralu
