// A span of numbers, with the steps in which a control moves through it.
#pragma once

#include <algorithm>

namespace koralu {

struct NumberRange {
    double lower = 0;
    double upper = 1;
    double step = 1;
    double page = 1;

    // A value that came from outside, such as a file, as far as it can go.
    template <class Number> Number hold(Number value) const {
        return std::clamp(value, static_cast<Number>(lower), static_cast<Number>(upper));
    }
};

} // namespace koralu
