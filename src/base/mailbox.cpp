#include "base/mailbox.h"

#include <glib.h>

#include <mutex>

namespace koralu {
namespace {

struct Post {
    std::weak_ptr<void> open;
    std::function<void()> action;
};

// GLib's own lock already orders a post before its delivery, but ThreadSanitizer cannot see that one.
std::mutex handing_over;

gboolean deliver(gpointer data) {
    { const std::lock_guard lock(handing_over); }
    const auto& post = *static_cast<Post*>(data);
    if (!post.open.expired())
        post.action();
    return G_SOURCE_REMOVE;
}

} // namespace

void Mailbox::Sender::operator()(std::function<void()> action) const {
    const std::lock_guard lock(handing_over);
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, deliver, new Post{open_, std::move(action)},
                    [](gpointer post) { delete static_cast<Post*>(post); });
}

} // namespace koralu
