#include "base/text.h"

#include "base/scope.h"

#include <cstdarg>

namespace koralu {
namespace {

bool continues_character(char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::string string_printf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    char* text = g_strdup_vprintf(format, arguments);
    va_end(arguments);
    return take_string(text);
}

std::string string_from_double(double value, int decimals) {
    char buffer[G_ASCII_DTOSTR_BUF_SIZE];
    return g_ascii_formatd(buffer, sizeof buffer, string_printf("%%.%df", decimals).c_str(), value);
}

std::string string_replace(std::string_view text, std::string_view old, std::string_view replacement) {
    std::string result;
    for (std::size_t at; !old.empty() && (at = text.find(old)) != text.npos; text.remove_prefix(at + old.size()))
        result.append(text.substr(0, at)).append(replacement);
    return result.append(text);
}

std::vector<std::string> string_split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    pieces.emplace_back(text);
    return pieces;
}

std::string string_join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces)
        result.append(&piece == pieces.data() ? "" : separator).append(piece);
    return result;
}

std::string string_trim(std::string_view text) {
    while (!text.empty() && g_ascii_isspace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && g_ascii_isspace(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::string string_lower(std::string_view text) {
    return take_string(g_utf8_strdown(string_make_valid(text).c_str(), -1));
}

std::string string_upper(std::string_view text) {
    return take_string(g_utf8_strup(string_make_valid(text).c_str(), -1));
}

std::string string_make_valid(std::string_view text) {
    return text.empty() ? "" : take_string(g_utf8_make_valid(text.data(), text.size()));
}

std::string util_ellipsize_string(std::string_view text, std::size_t max) {
    if (max < 4 || text.size() <= max)
        return std::string(text);
    std::size_t head = (max - 3) / 2;
    std::size_t tail = text.size() - head;
    while (head > 0 && continues_character(text[head]))
        --head;
    while (tail < text.size() && continues_character(text[tail]))
        ++tail;
    return std::string(text.substr(0, head)).append("...").append(text.substr(tail));
}

char32_t util_get_last_char(std::string_view text) {
    const std::string valid = string_make_valid(text);
    return valid.empty() ? 0 : g_utf8_get_char(g_utf8_prev_char(valid.data() + valid.size()));
}

} // namespace koralu
