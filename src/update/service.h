// The client of the web service.
#pragma once

#include "update/service-config.h"
#include "update/transfer.h"

namespace koralu {

class Settings;

// What kept a request from its answer, in the order in which the update check tells of them.
enum class ServiceProblem {
    NONE,
    NO_SERVICE,     // The installation names no host.
    UNREACHABLE,    // No reply came, or none whole.
    SERVER_ERROR,   // The server said that it could not answer.
    NOT_UNDERSTOOD, // It answered with something else.
};

struct ServiceReply {
    ServiceProblem problem = ServiceProblem::NONE;
    std::optional<std::string> result = {}; // What stood inside <result>, if the request was answered.
};

// It is made on the main thread, where it copies all that it needs, and then handed to a worker: its requests block.
class Service {
public:
    Service(const Settings& settings, std::chrono::seconds patience);

    ServiceReply get_update_version(const std::stop_token& stop) const;
    // Logs in first. A login that fails gives no result.
    ServiceReply get_plugin_list(const std::stop_token& stop) const;
    // True if `file` now holds the installer, bears the publisher's signature and can be run. Otherwise it is gone.
    bool download_installer(const std::string& url, const Path& file, const TransferProgress& progress,
                            const std::stop_token& stop) const;

private:
    std::string url_of(const std::string& request, const std::string& key, const std::string& value) const;

    ServiceConfig config_ = ServiceConfig::load();
    TransferOptions options_;
    std::string account_;
    std::string installation_id_;
    Path cookie_file_;
};

} // namespace koralu
