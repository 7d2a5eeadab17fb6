// What a command line asks for: `koralu [BOARD [--play]]`.
#pragma once

#include "base/files.h"

namespace koralu {

struct Launch {
    // The arguments begin with the program's own name.
    static Launch from_arguments(const std::vector<std::string>& arguments);
    // For the running instance, whose working folder is another: the file's name is absolute.
    std::vector<std::string> to_arguments() const;

    std::optional<Path> file;
    bool edit = true;
};

} // namespace koralu
