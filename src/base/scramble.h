// The masks over board files, style files and symbol images. Each is its own inverse; see docs/file-formats.md.
#pragma once

#include <string>

namespace koralu {

std::string scramble_board(std::string bytes);
std::string scramble_style(std::string bytes);
std::string scramble_symbol(std::string bytes);

} // namespace koralu
