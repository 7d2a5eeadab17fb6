#include "native/nhid.h"

#include <algorithm>

namespace koralu {
namespace {

// A report ends the wait at once; this only bounds how late a write or the stop is noticed.
constexpr Duration WAIT = 100ms;
// The system's news of devices may not come: its monitor may be missing, or a permission may change later.
constexpr Duration LOOK_AGAIN = 3s;

} // namespace

NHid::NHid(std::unique_ptr<HidTransport> transport)
    : transport_(std::move(transport)), thread_(std::bind_front(&NHid::run, this)) {}

void NHid::write(std::vector<HidReport> reports, std::function<void(bool)> done) {
    const std::lock_guard lock(mutex_);
    batches_.push_back({std::move(reports), std::move(done)});
}

void NHid::run(std::stop_token stop) {
    bool is_open = false;
    bool should_look = true;
    auto looked = std::chrono::steady_clock::now();
    while (!stop.stop_requested()) {
        if (!is_open && std::chrono::steady_clock::now() - looked >= LOOK_AGAIN)
            should_look = true;
        if (std::exchange(should_look, false) && !is_open) {
            looked = std::chrono::steady_clock::now();
            const HidOpening opening = transport_->open();
            is_open = opening == HidOpening::OPENED;
            post_([this, is_open, refused = opening == HidOpening::NOT_ALLOWED] {
                not_allowed = refused;
                connected = is_open;
            });
        }
        write_batches(is_open);

        if (is_open) {
            if (const auto report = transport_->read(WAIT); !report) {
                // After a quick replug the device is back, and the news of it spent, before its loss is seen.
                is_open = false;
                should_look = true;
                post_([this] { connected = false; });
            } else if (!report->empty()) {
                post_([this, report] { report_received.emit(*report); });
            }
        }
        if (transport_->wait_for_change(is_open ? 0ms : WAIT)) {
            should_look = true;
            post_([this] { devices_changed.emit(); });
        }
    }
}

void NHid::write_batches(bool is_open) {
    std::unique_lock lock(mutex_);
    std::vector<Batch> batches = std::exchange(batches_, {});
    lock.unlock();
    for (Batch& batch : batches) {
        const bool written = is_open && std::ranges::all_of(batch.reports, [this](const HidReport& each) {
                                 return transport_->write(each);
                             });
        post_(std::bind_front(std::move(batch.done), written));
    }
}

} // namespace koralu
