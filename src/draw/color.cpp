/*
 * Turns colours into hexadecimal text and back, the form in which key files hold them.
 */
#include "draw/color.h"

#include "base/text.h"

#include <cmath>
#include <cstdio>

namespace koralu {

Color Color::from_hex(const std::string& text) {
    // What sscanf does not reach keeps these values: "FF80" gives red 1, green 128 / 255 and blue
    // 0.
    unsigned r = 0, g = 0, b = 0, a = 255;
    std::sscanf(text.c_str(), "%2X%2X%2X%2X", &r, &g, &b, &a);
    const auto component = [](unsigned value) { return (value & 0xFF) / 255.0; };
    return {component(r), component(g), component(b), text.size() > 6 ? component(a) : 1};
}

std::string Color::to_hex() const {
    // The cast cuts off the fraction, so 0.5 becomes 127, or 7F.
    const auto byte = [](double component) { return static_cast<unsigned>(std::clamp(component, 0.0, 1.0) * 255); };
    return string_printf("%02X%02X%02X%02X", byte(r), byte(g), byte(b), byte(a));
}

// The four differences share one allowance, about five steps of 255 in total.
bool Color::equals(const Color& other) const {
    return std::abs(r - other.r) + std::abs(g - other.g) + std::abs(b - other.b) + std::abs(a - other.a) < 0.02;
}

void read_value(const KeyFile& file, const FieldPlace& at, Color& color) {
    // Without the key, the colour keeps the value the caller gave it.
    if (file.has_key(at.group, at.key))
        color = Color::from_hex(file.get_string(at.group, at.key));
}

void write_value(KeyFile& file, const FieldPlace& at, const Color& color) {
    file.set_string(at.group, at.key, color.to_hex());
}

} // namespace koralu
