// Watches for one kind of HID device, and exchanges reports with it while it is plugged in.
#pragma once

#include "base/mailbox.h"
#include "base/property.h"
#include "native/hid-transport.h"

#include <mutex>
#include <thread>

namespace koralu {

// Used on the main thread, where its signals arrive too. One thread of its own makes every call to the transport.
class NHid {
public:
    explicit NHid(std::unique_ptr<HidTransport> transport);

    // `done` is told, on the main loop, whether all of them were written.
    void write(std::vector<HidReport> reports, std::function<void(bool written)> done);

    Property<bool> connected;
    // The device is there, but this user may not open it.
    Property<bool> not_allowed;
    sigc::signal<void(const HidReport&)> report_received;
    // Some HID device, of whatever kind, has come or gone.
    sigc::signal<void()> devices_changed;

private:
    struct Batch {
        std::vector<HidReport> reports;
        std::function<void(bool)> done;
    };

    void run(std::stop_token stop);
    void write_batches(bool is_open);

    std::unique_ptr<HidTransport> transport_;
    std::mutex mutex_;
    std::vector<Batch> batches_;
    Mailbox mailbox_;
    const Mailbox::Sender post_ = mailbox_.sender();
    std::jthread thread_;
};

} // namespace koralu
