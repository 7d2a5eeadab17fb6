// A HID device that a test plugs in, feeds and listens to.
#pragma once

#include "native/hid-transport.h"

#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace koralu::test {

// The test and the thread that reads the device may use it at once, so every method takes the
// lock.
class FakeHidTransport : public HidTransport {
public:
    // Without news, the system does not tell of it.
    void plug(bool present, bool with_news = true) {
        const std::lock_guard lock(mutex_);
        present_ = present;
        changed_ = with_news;
        // Unplugging closes the device, and plugging it in again does not reopen it: that takes
        // another open().
        is_open_ = is_open_ && present;
    }
    void allow(bool allowed) {
        const std::lock_guard lock(mutex_);
        allowed_ = allowed;
    }
    void feed(HidReport report) {
        const std::lock_guard lock(mutex_);
        unread_.push_back(std::move(report));
    }
    void refuse_writes(bool refuse) {
        const std::lock_guard lock(mutex_);
        refuses_ = refuse;
    }
    std::vector<HidReport> written() {
        const std::lock_guard lock(mutex_);
        return written_;
    }

    bool wait_for_change(Duration) override {
        // Sleeps before locking, so the test can get in meanwhile. The duration asked for is
        // ignored.
        std::this_thread::sleep_for(1ms);
        const std::lock_guard lock(mutex_);
        // Each piece of news is told once; two changes between calls count as one.
        return std::exchange(changed_, false);
    }
    HidOpening open() override {
        const std::lock_guard lock(mutex_);
        is_open_ = present_ && allowed_;
        // An absent device is reported as absent even when it is also not allowed.
        return is_open_ ? HidOpening::OPENED : present_ ? HidOpening::NOT_ALLOWED : HidOpening::ABSENT;
    }
    std::optional<HidReport> read(Duration) override {
        const std::lock_guard lock(mutex_);
        // Nothing at all means closed, while an empty report means open with nothing to read.
        if (!is_open_)
            return std::nullopt;
        HidReport report;
        if (!unread_.empty()) {
            report = unread_.front();
            unread_.pop_front();
        }
        return report;
    }
    bool write(const HidReport& report) override {
        const std::lock_guard lock(mutex_);
        // Recorded even when the write then fails, so written() lists attempts.
        written_.push_back(report);
        return is_open_ && !refuses_;
    }

private:
    std::mutex mutex_;
    bool present_ = false, changed_ = false, is_open_ = false, refuses_ = false, allowed_ = true;
    std::deque<HidReport> unread_;
    std::vector<HidReport> written_;
};

} // namespace koralu::test
