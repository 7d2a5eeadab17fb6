// The colour of everything that the program draws and stores.
#pragma once

#include "base/fields.h"
#include "draw/canvas.h"

namespace koralu {

struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static constexpr Color rgb(unsigned rrggbb) {
        return {(rrggbb >> 16 & 0xFF) / 255.0, (rrggbb >> 8 & 0xFF) / 255.0, (rrggbb & 0xFF) / 255.0};
    }
    static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color transparent() { return {0, 0, 0, 0}; }

    // Reads RRGGBB or RRGGBBAA. From the first malformed pair on, the components are those of opaque black.
    static Color from_hex(const std::string& text);
    std::string to_hex() const;

    bool operator==(const Color&) const = default;
    // As near as the eye can tell.
    bool equals(const Color& other) const;
    bool is_transparent() const { return a < 0.0001; }
    double luminance() const { return 0.2126 * r + 0.7152 * g + 0.0722 * b; }

    constexpr Color opaque() const { return {r, g, b, 1}; }
    constexpr Color with_alpha_factor(double factor) const { return {r, g, b, a * factor}; }
    constexpr Color with_factor(double factor) const { return {r * factor, g * factor, b * factor, a}; }

    // Makes it the canvas's source.
    void set_on(const Canvas& cr) const { cr->set_source_rgba(r, g, b, a); }
};

void read_value(const KeyFile& file, const FieldPlace& at, Color& color);
void write_value(KeyFile& file, const FieldPlace& at, const Color& color);

} // namespace koralu
