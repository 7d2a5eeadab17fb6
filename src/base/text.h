// Small operations on UTF-8 text. The program keeps all its text in std::string.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace koralu {

[[gnu::format(printf, 1, 2)]] std::string string_printf(const char* format, ...);
// With a decimal point, whatever the locale.
std::string string_from_double(double value, int decimals);

std::string string_replace(std::string_view text, std::string_view old, std::string_view replacement);
// Keeps empty pieces; the empty text has none.
std::vector<std::string> string_split(std::string_view text, char separator);
std::string string_join(std::span<const std::string> pieces, std::string_view separator);
std::string string_trim(std::string_view text);

std::string string_lower(std::string_view text);
std::string string_upper(std::string_view text);
// Replaces the bytes that are not UTF-8, as a file name may hold them.
std::string string_make_valid(std::string_view text);

// Replaces the middle by "..." so that at most `max` bytes are left. No character is cut in two.
std::string util_ellipsize_string(std::string_view text, std::size_t max);
// 0 for the empty text.
char32_t util_get_last_char(std::string_view text);

} // namespace koralu
