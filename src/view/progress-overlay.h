// The bar and its message that lie over the page while a board is opened, saved or exported.
#pragma once

#include "draw/canvas.h"
#include "draw/geometry.h"

#include <optional>
#include <string>

namespace koralu {

class ProgressOverlay {
public:
    void show(double level) { level_ = level; }
    void hide();
    bool shown() const { return level_.has_value(); }

    // `ref_width` is the width at which the message has its nominal size.
    void draw(const Canvas& cr, Size area, int ref_width);

    std::string message;

private:
    std::optional<double> level_;
    Image shadow_;
};

} // namespace koralu
