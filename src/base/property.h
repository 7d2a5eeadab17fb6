// A value that tells its listeners when it changes.
#pragma once

#include <sigc++/sigc++.h>

#include <utility>

namespace koralu {

// Copying a property copies its value alone: listeners stay with the object that they were given to.
template <class T> class Property {
public:
    using Value = T;

    Property() = default;
    Property(T value) : value_(std::move(value)) {}
    Property(const Property& other) : value_(other.value_) {}

    Property& operator=(const Property& other) { return *this = other.value_; }
    Property& operator=(T value) {
        if (!(value == value_)) {
            // The old value outlives the notification, for listeners that still point into it.
            std::swap(value_, value);
            changed.emit();
        }
        return *this;
    }

    const T& operator()() const { return value_; }
    operator const T&() const { return value_; }

    mutable sigc::signal<void()> changed;

private:
    T value_{};
};

} // namespace koralu
