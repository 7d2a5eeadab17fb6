// Points, sizes and rectangles, and the fitting of a picture into a box.
#pragma once

#include <compare>

namespace koralu {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    auto operator<=>(const Size&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    Size size() const { return {width, height}; }
    bool contains(Point p) const { return x <= p.x && p.x < x + width && y <= p.y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

// Where `picture` lies when it is scaled, in proportion, to fit inside `available` or with `fill` to cover it, and
// centred. A negative side of `available` is free. The result is at least 1 x 1.
Rect util_get_scale_size(Size available, bool fill, Size picture);

} // namespace koralu
