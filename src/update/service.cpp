/*
 * Asks the web service for the application's version and the plug-in list, and fetches installers
 * whose signature it checks. The constructor gathers settings, identifier and cookie path, so that
 * the requests need nothing else from the program. Each request method makes its own Transfer, and
 * unframed turns a status and body into either a problem or the text of the result element.
 */
#include "update/service.h"

#include "base/paths.h"
#include "base/text.h"
#include "base/version.h"
#include "config/settings.h"
#include "update/components.h"

#include <glibmm/uriutils.h>
#include <sodium.h>

#include <sys/stat.h>

namespace koralu {
namespace {

// Random, so it tells nothing of the machine or its users.
std::string installation_id() {
    const Path file = util_config_filename("installation-id");
    std::string id = string_trim(read_file(file).value_or(""));
    // A missing or blank file counts as no identifier. If the new one cannot be saved it still
    // serves this object, and the next construction tries again.
    if (id.empty()) {
        id = take_string(g_uuid_string_random());
        if (!util_set_file_contents(file, id + "\n"))
            g_warning("Could not save the installation's identifier");
    }
    return id;
}

// Meant for statuses already found unacceptable: 0 means that no whole reply came, while 404 or
// 500 becomes SERVER_ERROR.
ServiceProblem problem_of(long status) {
    return status == HttpReply::NONE ? ServiceProblem::UNREACHABLE : ServiceProblem::SERVER_ERROR;
}

// `answering` lists the statuses whose body is worth reading. The version request accepts 402 as
// well as 200; for the plug-in list, 402 is a SERVER_ERROR.
ServiceReply unframed(const HttpReply& reply, std::initializer_list<long> answering) {
    if (std::ranges::count(answering, reply.status) == 0)
        return {.problem = problem_of(reply.status)};
    auto result = find_element(reply.body, "result");
    return {.problem = result ? ServiceProblem::NONE : ServiceProblem::NOT_UNDERSTOOD, .result = std::move(result)};
}

// Expects a raw 64-byte detached signature and a key of 64 hex digits. The sizes are checked first
// because the verifying call takes both as bare pointers; 62 digits would decode to 31 bytes and
// be refused.
bool is_genuine(const Path& file, const std::string& signature, const std::string& key_in_hex) {
    unsigned char key[crypto_sign_PUBLICKEYBYTES];
    std::size_t key_size = 0;
    if (sodium_init() < 0 || signature.size() != crypto_sign_BYTES ||
        sodium_hex2bin(key, sizeof key, key_in_hex.data(), key_in_hex.size(), nullptr, &key_size, nullptr) != 0 ||
        key_size != sizeof key)
        return false;
    // An installer of voices may be larger than the memory that is free.
    const Handle<GMappedFile, g_mapped_file_unref> mapped(g_mapped_file_new(file.c_str(), false, nullptr));
    const auto bytes = [](const char* data) { return reinterpret_cast<const unsigned char*>(data); };
    return mapped &&
           crypto_sign_verify_detached(bytes(signature.data()), bytes(g_mapped_file_get_contents(mapped.get())),
                                       g_mapped_file_get_length(mapped.get()), key) == 0;
}

} // namespace

// config_ is declared before options_, so it is loaded by the time its ca_file is read here.
Service::Service(const Settings& settings, std::chrono::seconds patience)
    : options_{config_.ca_file, std::nullopt, settings.proxy_port, patience}, account_(settings.account),
      installation_id_(installation_id()), cookie_file_(util_config_filename("cookie.txt")) {
    if (settings.use_proxy)
        options_.proxy_address = settings.proxy_address();
    Transfer::prepare();
}

ServiceReply Service::get_update_version(const std::stop_token& stop) const {
    if (config_.host.empty())
        return {.problem = ServiceProblem::NO_SERVICE};
    return unframed(Transfer(options_, stop).get(url_of("update_version", "current", PROGRAM_VERSION)),
                    {HttpReply::OK, HttpReply::PAYMENT_REQUIRED});
}

ServiceReply Service::get_plugin_list(const std::stop_token& stop) const {
    if (config_.host.empty())
        return {.problem = ServiceProblem::NO_SERVICE};
    Transfer session(options_, stop);
    session.load_cookies(cookie_file_);
    // Declared after the session, so it saves the cookies while the session still exists, and does
    // so after a failed login too.
    const Finally remembering([&] { session.save_cookies(cookie_file_); });
    if (const long status = session.get(url_of("login", "email", account_)).status; status != HttpReply::OK)
        return {.problem = problem_of(status)};
    return unframed(session.get(url_of("get_plugin_list", "machine_uid", installation_id_)), {HttpReply::OK});
}

bool Service::download_installer(const std::string& url, const Path& file, const TransferProgress& progress,
                                 const std::stop_token& stop) const {
    if (config_.signing_key.empty())
        return false;
    // The signature comes first, so that nobody waits for a large file that could not be trusted anyway.
    Transfer transfer(options_, stop);
    const HttpReply signature = transfer.get(url + ".sig");
    // The order matters: the file becomes executable only after its signature has matched, and a
    // stop that arrives during the verification still counts as failure.
    if (signature.status == HttpReply::OK && transfer.download(url, file, progress) &&
        is_genuine(file, signature.body, config_.signing_key) && chmod(file.c_str(), 0700) == 0 &&
        !stop.stop_requested())
        return true;
    remove_path(file);
    return false;
}

// Only the value is escaped, so "a&b" is sent as "a%26b"; request and key must already be fit for
// a URL.
std::string Service::url_of(const std::string& request, const std::string& key, const std::string& value) const {
    return "https://" + config_.host + "/api/koralu/1/" + request + ".xml?" + key + "=" +
           Glib::uri_escape_string(value, {}, false);
}

} // namespace koralu
