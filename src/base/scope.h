// Owners for what must be undone at the end of a scope: a C handle, a flag, any action.
#pragma once

#include <glib.h>

#include <memory>
#include <string>
#include <utility>

namespace koralu {

template <auto Release> struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

// For example `Handle<GDir, g_dir_close>`.
template <class T, auto Release> using Handle = std::unique_ptr<T, Releaser<Release>>;

// Takes over a text that GLib allocated. A null pointer gives the empty text.
inline std::string take_string(char* text) {
    const Handle<char, g_free> owner(text);
    return text ? text : "";
}

template <class Action> class Finally {
public:
    explicit Finally(Action action) : action_(std::move(action)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { action_(); }

private:
    Action action_;
};

// Raises a flag until the returned guard goes, and then gives it back its former value.
[[nodiscard]] inline auto raise_flag(bool& flag) {
    return Finally([&flag, before = std::exchange(flag, true)] { flag = before; });
}

} // namespace koralu
