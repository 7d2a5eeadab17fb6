// What the access methods draw over the page in play mode.
#pragma once

#include "view/access/access.h"

#include <variant>

namespace koralu {

struct OutlineMark {
    Page::CellPtr cell; // Null for a plain rectangle.
    Rect box;
    Color color;
    int thickness;
    bool operator==(const OutlineMark&) const = default;
};

struct DwellMark {
    Rect box;
    double progress;
    bool operator==(const DwellMark&) const = default;
};

struct GazeMark {
    Rect box;
    int thickness;
    bool operator==(const GazeMark&) const = default;
};

struct ResumeMark {
    Rect box;
    bool hovered;
    double progress;
    bool operator==(const ResumeMark&) const = default;
};

// Marks are values, so comparing two lists of them tells which pixels to draw again.
using Mark = std::variant<OutlineMark, DwellMark, GazeMark, ResumeMark>;

// From the lowest to the uppermost. None in edit mode.
std::vector<Mark> marks_of(const Access& access, const Preferences& preferences);
void draw_marks(const Canvas& cr, const std::vector<Mark>& marks);
// Boxes that cover every pixel in which the two lists differ.
std::vector<Rect> changed_boxes(const std::vector<Mark>& before, const std::vector<Mark>& after);

} // namespace koralu
