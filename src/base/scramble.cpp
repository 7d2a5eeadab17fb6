#include "base/scramble.h"

#include <algorithm>

namespace koralu {
namespace {

std::string mask(std::string bytes, std::size_t per_position, std::size_t per_length, std::size_t offset,
                 std::size_t at_most = std::string::npos) {
    const std::size_t start = per_length * bytes.size() + offset;
    char* data = bytes.data();
    for (std::size_t i = 0, end = std::min(bytes.size(), at_most); i < end; ++i)
        data[i] ^= static_cast<char>(per_position * i + start);
    return bytes;
}

} // namespace

std::string scramble_board(std::string bytes) {
    return mask(std::move(bytes), 151, 47, 90);
}

std::string scramble_style(std::string bytes) {
    return mask(std::move(bytes), 73, 29, 165);
}

std::string scramble_symbol(std::string bytes) {
    return mask(std::move(bytes), 37, 1, 1, 10);
}

} // namespace koralu
