// Work on a thread of its own, of which only the latest result reaches the main loop.
#pragma once

#include "base/mailbox.h"

#include <atomic>
#include <list>
#include <thread>

namespace koralu {

// Declare it after the members that `done` uses. Its destructor asks the threads to stop and waits for them.
class BackgroundJob {
public:
    ~BackgroundJob() { cancel(); }

    // Runs `work(std::stop_token)` on a new thread and then `done(result)` on the main loop. An earlier run is
    // cancelled. `work` builds its result privately: it captures values, never the job's owner.
    template <class Work, class Done> void start(Work work, Done done) {
        cancel();
        running_ = true;
        Worker& worker = workers_.emplace_back();
        worker.thread = std::jthread([this, &worker, post = mailbox_.sender(), work = std::move(work),
                                      done = std::move(done)](std::stop_token stop) mutable {
            auto result = std::make_shared<decltype(work(stop))>(work(stop));
            post([this, result = std::move(result), done = std::move(done)]() mutable {
                running_ = false;
                done(std::move(*result));
            });
            worker.finished = true;
        });
    }

    // Does not wait: a thread that is still busy is joined later.
    void cancel() {
        running_ = false;
        mailbox_.discard();
        workers_.remove_if([](const Worker& worker) { return worker.finished.load(); });
        for (Worker& worker : workers_)
            worker.thread.request_stop();
    }

    bool running() const { return running_; }

private:
    struct Worker {
        std::atomic<bool> finished = false;
        std::jthread thread;
    };

    bool running_ = false;
    Mailbox mailbox_;
    std::list<Worker> workers_;
};

} // namespace koralu
