// The appearance of a page as a whole: background, spacing, proportions, message bar and shadows.
#pragma once

#include "base/property.h"
#include "draw/color.h"
#include "model/style-size.h"
#include "model/undo-source.h"

namespace koralu {

enum class PageStyleAspectRatio { RATIO_16_9, RATIO_4_3, CUSTOM };

const EnumTable<PageStyleAspectRatio>& enum_table(PageStyleAspectRatio);

// A page style's sizes in the pixels of one layout.
struct ScaledPageStyle {
    int border = 0;
    int row_spacing = 0;
    int col_spacing = 0;
    int bar_height = 0;
    int shadow_radius = 0;
};

// A page takes its board's `page_style` until it has a custom style of its own. The properties
// below reach files through `each_field`, and undo through `clone` and `copy_from`.
class PageStyle : public UndoSource {
public:
    Property<Color> bg_color = Color::rgb(0xF5F5F5);
    Property<int> border = 10;
    Property<int> row_spacing = 20;
    Property<int> col_spacing = 20;

    Property<bool> keep_aspect_ratio = false;
    Property<PageStyleAspectRatio> aspect_ratio = PageStyleAspectRatio::RATIO_16_9;
    // Width over height, so 16.0 / 9.0 is about 1.78 and a portrait page has a value below 1. The
    // range in `each_field`, 0.001 to 1000, leaves out zero and negative ratios.
    Property<double> custom_aspect_ratio = 16.0 / 9.0;
    Property<bool> bg_picture_fills = true;
    Property<bool> adjust_to_bg_picture = false;

    Property<std::string> bar_font_family{"Dosis"};
    Property<std::string> bar_font_style{"Regular"};
    Property<int> bar_font_size = 26;
    Property<Color> bar_text_color = Color::rgb(0x212121);
    Property<int> bar_height = 120; // 0 hides the bar.

    Property<bool> shadows = true;
    Property<int> shadow_radius = 5;

    ScaledPageStyle scale(double factor) const;
    // Width over height, as `aspect_ratio` chooses it.
    double ratio() const;
    // A grey that suits the background.
    Color shadow_color() const { return Color::grey(bg_color().luminance() * 0.7 / 0.96); }

    // Loading and saving go through the same `each_field`, so a key cannot differ between the two
    // directions.
    void load_from_file(const KeyFile& file, const std::string& group) { load_fields(*this, file, group); }
    void save_to_file(KeyFile& file, const std::string& group) const { save_fields(*this, file, group); }

    // `true` copies the uid as well, so that the snapshot still counts as this same style.
    std::shared_ptr<UndoSource> clone() const override { return copy_of(*this, true); }
    void copy_from(const UndoSource& source, bool copy_uid) override;

    // Passes the visitor a key, a pointer to the member and, for the sizes and the ratio, the
    // range of valid values. Member pointers belong to no object, so one list serves both loading
    // into a style and saving a const one. A new property must be listed here to be stored, and a
    // renamed key no longer finds the value in files saved before.
    static void each_field(auto visit) {
        visit("bg_color", &PageStyle::bg_color);
        visit("border", &PageStyle::border, VALID_STYLE_SIZE);
        visit("row_spacing", &PageStyle::row_spacing, VALID_STYLE_SIZE);
        visit("col_spacing", &PageStyle::col_spacing, VALID_STYLE_SIZE);
        visit("keep_aspect_ratio", &PageStyle::keep_aspect_ratio);
        visit("aspect_ratio", &PageStyle::aspect_ratio);
        visit("custom_aspect_ratio", &PageStyle::custom_aspect_ratio, within(0.001, 1000.0));
        visit("bg_picture_fills", &PageStyle::bg_picture_fills);
        visit("adjust_to_bg_picture", &PageStyle::adjust_to_bg_picture);
        visit("bar_font_family", &PageStyle::bar_font_family);
        visit("bar_font_style", &PageStyle::bar_font_style);
        visit("bar_font_size", &PageStyle::bar_font_size, VALID_STYLE_SIZE);
        visit("bar_text_color", &PageStyle::bar_text_color);
        visit("bar_height", &PageStyle::bar_height, VALID_STYLE_SIZE);
        visit("shadows", &PageStyle::shadows);
        visit("shadow_radius", &PageStyle::shadow_radius, within(0, 500));
    }
};

} // namespace koralu
