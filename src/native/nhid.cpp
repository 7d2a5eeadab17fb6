#include "native/nhid.h"

#include <algorithm>

namespace koralu {
namespace {

// A report ends the wait at once; this only bounds how late a write or the stop is noticed.
constexpr Duration WAIT = 100ms;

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
    while (!stop.stop_requested()) {
        if (std::exchange(should_look, false) && !is_open) {
            is_open = transport_->open();
            if (is_open)
                post_([this] { connected = true; });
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
