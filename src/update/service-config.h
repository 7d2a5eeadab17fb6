// Where the web service and the web site are, and whom to trust. docs/updates.md describes the file.
#pragma once

#include "base/files.h"

namespace koralu {

// Whatever is not configured is empty.
struct ServiceConfig {
    // From the file "service" of the configuration folder or, failing that, of the data folder.
    static ServiceConfig load();

    std::string host = {}; // It may carry a port.
    Path ca_file = {};
    std::string signing_key = {};

    std::string site = {};
    // The pages of distributors, which take the place of the site's own for their language.
    std::string community_fr = {};
    std::string manual_fr = {};
    std::string manual_it = {};
};

} // namespace koralu
