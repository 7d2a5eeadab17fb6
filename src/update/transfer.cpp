#include "update/transfer.h"

#include <cstdio>

namespace koralu {
namespace {

constexpr long MOST_REDIRECTS = 10;
constexpr long SHORT_REPLY_PATIENCE = 3; // Times the patience for a stall.

} // namespace

void Transfer::prepare() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

Transfer::Transfer(const TransferOptions& options, std::stop_token stop)
    : stop_(std::move(stop)), patience_(options.patience) {
    set(CURLOPT_USERAGENT, "koralu/1.0");
    set(CURLOPT_PROTOCOLS_STR, "https"); // This binds redirects too.
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    if (!options.ca_file.empty())
        set(CURLOPT_CAINFO, options.ca_file.c_str());
    if (options.proxy_address) {
        set(CURLOPT_PROXY, ("http://" + *options.proxy_address).c_str());
        set(CURLOPT_PROXYPORT, long{options.proxy_port});
        set(CURLOPT_NOPROXY, ""); // The environment makes no exceptions to the user's setting.
    }

    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, long{options.patience.count()});
    set(CURLOPT_LOW_SPEED_TIME, long{options.patience.count()});
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // Without it, giving up still waits for a name server that does not answer.

    set(CURLOPT_WRITEFUNCTION, &on_data);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &on_progress);
    set(CURLOPT_XFERINFODATA, this);
}

HttpReply Transfer::get(const std::string& url) {
    // A reply that trickles in is no stall, but a short one should not keep a dialog waiting for longer than this.
    set(CURLOPT_TIMEOUT, long{SHORT_REPLY_PATIENCE * patience_.count()});
    HttpReply reply;
    reply.status = perform(url, [&](std::string_view data) { return reply.body.append(data).size() <= LONGEST_REPLY; });
    return reply;
}

bool Transfer::download(const std::string& url, const Path& file, TransferProgress progress) {
    std::FILE* stream = std::fopen(file.c_str(), "wbe");
    if (!stream)
        return false;
    set(CURLOPT_TIMEOUT, 0L);
    progress_ = std::move(progress);
    const long status = perform(url, [stream](std::string_view data) {
        return std::fwrite(data.data(), 1, data.size(), stream) == data.size();
    });
    progress_ = nullptr;
    return std::fclose(stream) == 0 && status == HttpReply::OK;
}

void Transfer::load_cookies(const Path& file) {
    set(CURLOPT_COOKIEFILE, file.c_str());
}

// The library's own jar would be written with the usual permissions.
void Transfer::save_cookies(const Path& file) {
    curl_slist* first = nullptr;
    curl_easy_getinfo(handle_.get(), CURLINFO_COOKIELIST, &first);
    const Handle<curl_slist, curl_slist_free_all> cookies(first);
    std::string jar;
    for (const curl_slist* cookie = first; cookie; cookie = cookie->next)
        jar += std::string(cookie->data) + "\n";
    if (!util_set_file_contents(file, jar, FileAccess::PRIVATE))
        g_warning("Could not save the cookies");
}

long Transfer::perform(const std::string& url, Sink sink) {
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_WRITEDATA, &sink);
    long status = HttpReply::NONE;
    if (curl_easy_perform(handle_.get()) == CURLE_OK)
        curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
}

int Transfer::on_progress(void* self, curl_off_t total, curl_off_t downloaded, curl_off_t, curl_off_t) {
    const Transfer& transfer = *static_cast<Transfer*>(self);
    if (transfer.progress_)
        transfer.progress_(total, downloaded);
    return transfer.stop_.stop_requested();
}

std::size_t Transfer::on_data(char* data, std::size_t size, std::size_t count, void* sink) {
    return (*static_cast<Sink*>(sink))({data, size * count}) ? size * count : CURL_WRITEFUNC_ERROR;
}

} // namespace koralu
