// The file of a language's words and of a user's own: a header line, then one word a line.
#pragma once

#include "base/files.h"

#include <span>

namespace koralu {

// Every line after the header, however short. A missing file has none; one that cannot be read is reported and gives
// nothing, and must then not be written over.
std::optional<std::vector<std::string>> read_word_file(const Path& path);

// Creates the user's folder when it is missing.
[[nodiscard]] bool write_user_word_file(const Path& path, std::span<const std::string> words);

} // namespace koralu
