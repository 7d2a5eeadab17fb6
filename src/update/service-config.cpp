/*
 * Fills the configuration from the first of two key files that loads; that file counts as a whole,
 * so a key it leaves out is not looked up in the other.
 */
#include "update/service-config.h"

#include "base/key-file.h"
#include "base/paths.h"
#include "base/text.h"

namespace koralu {

ServiceConfig ServiceConfig::load() {
    for (const Path& path : {util_config_filename("service"), util_data_filename("service")}) {
        const auto file = KeyFile::load(path);
        if (!file)
            continue;
        const auto value = [&](const char* group, const char* key) {
            return string_trim(file->get_string(group, key));
        };
        const Path ca_file = value("Service", "ca_file");
        // A relative ca_file is resolved against the folder of the file that names it. An empty
        // one stays empty, or Transfer would take the folder for a certificate file.
        return {
            .host = value("Service", "host"),
            .ca_file = ca_file.empty() ? ca_file : path.parent_path() / ca_file,
            .signing_key = value("Service", "signing_key"),
            .site = value("Web", "site"),
            .community_fr = value("Web", "community_fr"),
            .manual_fr = value("Web", "manual_fr"),
            .manual_it = value("Web", "manual_it"),
        };
    }
    return {};
}

} // namespace koralu
