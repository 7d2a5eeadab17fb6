// The one thread of a voice or a sound channel: it plays items in turn, and sees that each ends exactly once.
#pragma once

#include "base/mailbox.h"

#include <sigc++/sigc++.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace koralu {

// Declare it after whatever its items use. Its destructor stops them and joins the thread.
class OutputQueue {
public:
    // Runs on the queue's thread, and returns when the sound is over or soon after the stop is requested.
    using Play = std::function<void(std::stop_token)>;

    // `ended` is called on the main loop, for each item whose id is not 0.
    explicit OutputQueue(sigc::slot<void(int id)> ended);
    ~OutputQueue() { stop(); }

    // Earlier items with id 0 are stopped, so that spoken hints never lag behind the scanning that they describe.
    void add(int id, Play play);
    // For work that makes no sound. Only the destructor stops it.
    void prepare(Play work);
    void stop();

    // From an item: runs `action` on the main loop, before that item's end is reported.
    void post(std::function<void()> action) const { post_(std::move(action)); }
    // What an item calls to raise `signal` on the main loop; with id 0 it raises nothing.
    std::function<void(int)> reporter(int id, sigc::signal<void(int id, int value)>& signal) const;

private:
    struct Item {
        int id;
        Play play;
        std::stop_source stop;
        bool is_preparation;
    };

    void run(std::stop_token quit);

    sigc::slot<void(int)> ended_;
    std::mutex mutex_;
    std::condition_variable_any added_;
    std::deque<Item> items_; // The first is being played.
    Mailbox mailbox_;
    const Mailbox::Sender post_ = mailbox_.sender();
    std::jthread thread_;
};

} // namespace koralu
