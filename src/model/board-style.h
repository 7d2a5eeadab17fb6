// The whole appearance of a board: its cell styles, its page style, and the grid that new pages get.
#pragma once

#include "base/i18n.h"
#include "model/cell-style-list.h"
#include "model/page-style.h"

namespace koralu {

// A code is the name of the preset's style file.
enum class BoardStylePreset {
    AAC,
    AAC_BORDER,
    AAC_CHILDREN,
    KORALU,
    MINIMALIST,
    HIGH_CONTRAST,
    TEXT_ONLY_LIGHT,
    TEXT_ONLY_DARK
};

const EnumTable<BoardStylePreset>& enum_table(BoardStylePreset);

// A style file: an installed preset, or one that the user saved.
struct StyleFile {
    std::string filename;
    bool is_preset = false;

    std::string display_name() const;
    bool operator==(const StyleFile&) const = default;
};

class BoardStyle {
public:
    CellStyleList cell_style_list;
    const std::shared_ptr<PageStyle> page_style = std::make_shared<PageStyle>();
    Property<int> page_n_rows = 3;
    Property<int> page_n_cols = 5;

    // Adds the eight styles that a board has when no style file gives it any.
    void set_defaults();
    // Replaces the fonts that cannot show the language.
    void adapt_to_language(I18nLang language);

    // A row of sample cells on the page's background.
    void draw_sample(const Canvas& cr, Size size, double scale) const;

    // A failure changes nothing, here and in `load`.
    [[nodiscard]] BoardResult load_from_file(const KeyFile& file);
    void save_to_file(KeyFile& file) const;

    // The presets that are installed, then the user's styles.
    static std::vector<StyleFile> available_styles();
    // These three fail for a name that is no plain file name.
    [[nodiscard]] bool load(const StyleFile& style);
    [[nodiscard]] bool save_user_style(const std::string& name) const;
    [[nodiscard]] static bool delete_style(const StyleFile& style);
};

} // namespace koralu
