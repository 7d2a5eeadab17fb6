// HTTPS requests, one after the other on one libcurl handle. They block, so they belong on a worker thread.
#pragma once

#include "base/files.h"
#include "base/scope.h"
#include "base/timer.h"

#include <curl/curl.h>

#include <cstdint>
#include <stop_token>

namespace koralu {

struct TransferOptions {
    Path ca_file;
    std::optional<std::string> proxy_address;
    int proxy_port = 0;
    std::chrono::seconds patience; // For connecting, and for a transfer that has stalled.
};

// The total is 0 while it is unknown.
using TransferProgress = std::function<void(std::int64_t total, std::int64_t downloaded)>;

struct HttpReply {
    static constexpr long NONE = 0, OK = 200, PAYMENT_REQUIRED = 402;

    long status = NONE;
    std::string body = {};
};

class Transfer {
public:
    // A short reply that goes on beyond this is a failure.
    static constexpr std::size_t LONGEST_REPLY = 1 << 20;

    // Once on the main thread, before any worker makes a transfer.
    static void prepare();

    // A stop ends the request under way within a second, as a failure.
    Transfer(const TransferOptions& options, std::stop_token stop);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // For short replies; one that goes on and on, or takes too long to come, is a failure.
    HttpReply get(const std::string& url);
    // True if all of it came with status 200. Otherwise the file may hold anything.
    bool download(const std::string& url, const Path& file, TransferProgress progress);

    void load_cookies(const Path& file);
    void save_cookies(const Path& file);

private:
    using Sink = std::function<bool(std::string_view)>;

    void set(CURLoption option, auto value) { curl_easy_setopt(handle_.get(), option, value); }
    long perform(const std::string& url, Sink sink);
    static int on_progress(void* self, curl_off_t total, curl_off_t downloaded, curl_off_t, curl_off_t);
    static std::size_t on_data(char* data, std::size_t size, std::size_t count, void* sink);

    Handle<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
    std::stop_token stop_;
    std::chrono::seconds patience_;
    TransferProgress progress_;
};

} // namespace koralu
