// Where a cell's text sits.
#pragma once

#include "base/enum-table.h"

namespace koralu {

// The first nine are a grid of three by three, read row by row.
enum class UtilAnchor {
    TOP_LEFT,
    TOP_CENTER,
    TOP_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT,
    TOP_LEFT_MULTI_LINE,
    HIDE
};

const EnumTable<UtilAnchor>& enum_table(UtilAnchor);

constexpr bool util_anchor_is_top(UtilAnchor anchor) {
    return anchor <= UtilAnchor::TOP_RIGHT;
}
constexpr bool util_anchor_is_middle(UtilAnchor anchor) {
    return UtilAnchor::MIDDLE_LEFT <= anchor && anchor <= UtilAnchor::MIDDLE_RIGHT;
}
constexpr bool util_anchor_is_bottom(UtilAnchor anchor) {
    return UtilAnchor::BOTTOM_LEFT <= anchor && anchor <= UtilAnchor::BOTTOM_RIGHT;
}
constexpr bool util_anchor_is_left(UtilAnchor anchor) {
    return anchor <= UtilAnchor::BOTTOM_RIGHT && static_cast<int>(anchor) % 3 == 0;
}
constexpr bool util_anchor_is_center(UtilAnchor anchor) {
    return anchor <= UtilAnchor::BOTTOM_RIGHT && static_cast<int>(anchor) % 3 == 1;
}

} // namespace koralu
