/*
 * Works out the sizes of a page for a given scale and the ratio of its sides, and copies the
 * style's fields.
 */
#include "model/page-style.h"

namespace koralu {

const EnumTable<PageStyleAspectRatio>& enum_table(PageStyleAspectRatio) {
    using enum PageStyleAspectRatio;
    static const EnumTable<PageStyleAspectRatio> table{RATIO_16_9,
                                                       {{RATIO_16_9, "16_9"}, {RATIO_4_3, "4_3"}, {CUSTOM, "custom"}}};
    return table;
}

// Sizes are held to their range before they are multiplied, and the cast drops the fraction: a
// held 15 at factor 0.5 gives 7. The shadow radius is scaled as it is.
ScaledPageStyle PageStyle::scale(double factor) const {
    const auto scaled = [factor](const NumberRange& range, int size) {
        return static_cast<int>(range.hold(size) * factor);
    };
    using namespace style_range;
    return {scaled(SPACING, border), scaled(SPACING, row_spacing), scaled(SPACING, col_spacing),
            scaled(BAR_HEIGHT, bar_height), static_cast<int>(shadow_radius * factor)};
}

double PageStyle::ratio() const {
    switch (aspect_ratio()) {
    case PageStyleAspectRatio::RATIO_16_9: return 16.0 / 9.0;
    case PageStyleAspectRatio::RATIO_4_3: return 4.0 / 3.0;
    // The custom number counts only here; the named ratios ignore it.
    default: return custom_aspect_ratio;
    }
}

void PageStyle::copy_from(const UndoSource& source, bool copy_uid) {
    if (const auto* other = begin_copy<PageStyle>(source, copy_uid, "PageStyle"))
        copy_fields(*this, *other);
}

} // namespace koralu
