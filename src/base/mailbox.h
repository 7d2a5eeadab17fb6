// Hands work from any thread to the main loop, for as long as its receiver lives.
#pragma once

#include <functional>
#include <memory>

namespace koralu {

// A member of the receiver, used on the main thread. Posts run in the order in which they were made.
class Mailbox {
public:
    // Can be copied to, and called on, any thread.
    class Sender {
    public:
        void operator()(std::function<void()> action) const;

    private:
        friend Mailbox;
        explicit Sender(std::weak_ptr<void> open) : open_(std::move(open)) {}
        std::weak_ptr<void> open_;
    };

    Mailbox() = default;
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    Sender sender() const { return Sender(open_); }
    void post(std::function<void()> action) const { sender()(std::move(action)); }

    // Drops whatever has been posted, and whatever the senders made so far will post.
    void discard() { open_ = std::make_shared<char>(); }

private:
    std::shared_ptr<void> open_ = std::make_shared<char>();
};

} // namespace koralu
