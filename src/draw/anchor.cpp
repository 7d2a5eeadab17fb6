/*
 * Gives each anchor a row of two texts, an identifier and a label, in one table built at the first
 * call.
 */
#include "draw/anchor.h"

namespace koralu {

// The argument goes unused; its type alone picks this overload.
const EnumTable<UtilAnchor>& enum_table(UtilAnchor) {
    using enum UtilAnchor;
    // The rows follow the enum's order and cover every value. Nothing here ties the two together,
    // so a value added to the enum needs its row added by hand.
    static const EnumTable<UtilAnchor> table{BOTTOM_CENTER,
                                             {{TOP_LEFT, "top_left", "Top left"},
                                              {TOP_CENTER, "top_center", "Top center"},
                                              {TOP_RIGHT, "top_right", "Top right"},
                                              {MIDDLE_LEFT, "middle_left", "Middle left"},
                                              {MIDDLE_CENTER, "middle_center", "Middle center"},
                                              {MIDDLE_RIGHT, "middle_right", "Middle right"},
                                              {BOTTOM_LEFT, "bottom_left", "Bottom left"},
                                              {BOTTOM_CENTER, "bottom_center", "Bottom center"},
                                              {BOTTOM_RIGHT, "bottom_right", "Bottom right"},
                                              {TOP_LEFT_MULTI_LINE, "top_left_multi_line", "Multiple lines"},
                                              {HIDE, "hide", "Hide"}}};
    return table;
}

} // namespace koralu
