#include "native/output-queue.h"

namespace koralu {

OutputQueue::OutputQueue(sigc::slot<void(int)> ended)
    : ended_(std::move(ended)), thread_(std::bind_front(&OutputQueue::run, this)) {}

void OutputQueue::add(int id, Play play) {
    const std::lock_guard lock(mutex_);
    for (Item& item : items_)
        if (item.id == 0)
            item.stop.request_stop();
    items_.push_back({id, std::move(play), {}, false});
    added_.notify_one();
}

void OutputQueue::prepare(Play work) {
    const std::lock_guard lock(mutex_);
    items_.push_back({0, std::move(work), {}, true});
    added_.notify_one();
}

void OutputQueue::stop() {
    const std::lock_guard lock(mutex_);
    for (Item& item : items_)
        item.stop.request_stop();
}

std::function<void(int)> OutputQueue::reporter(int id, sigc::signal<void(int, int)>& signal) const {
    return [this, id, &signal](int value) {
        if (id != 0)
            post([&signal, id, value] { signal.emit(id, value); });
    };
}

void OutputQueue::run(std::stop_token quit) {
    std::unique_lock lock(mutex_);
    while (added_.wait(lock, quit, [this] { return !items_.empty(); })) {
        const Item& item = items_.front();
        lock.unlock();
        if (const auto stop = item.is_preparation ? quit : item.stop.get_token(); !stop.stop_requested())
            item.play(stop);
        if (item.id != 0)
            post([this, id = item.id] { ended_(id); });
        lock.lock();
        items_.pop_front();
    }
}

} // namespace koralu
