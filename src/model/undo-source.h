// What every editable part of a board offers to the undo history: an identity, and snapshots.
#pragma once

#include <glib.h>
#include <memory>

namespace koralu {

class UndoSource {
public:
    UndoSource(const UndoSource&) = delete;
    UndoSource& operator=(const UndoSource&) = delete;
    virtual ~UndoSource() = default;

    // Unique among live objects. A snapshot carries that of its original, by which the original is found again.
    unsigned uid() const { return uid_; }

    // A snapshot: nothing that the original goes on to change is shared with it.
    virtual std::shared_ptr<UndoSource> clone() const = 0;
    // `source` is of the same class. Without `copy_uid`, this object and all that it owns get no uid of the source's.
    virtual void copy_from(const UndoSource& source, bool copy_uid) = 0;

protected:
    UndoSource() : uid_(next_uid_++) {}

    // The first step of each `copy_from`. A source of another class is a mistake of the caller's: it is logged, and
    // null tells the copy to change nothing.
    template <class Self> const Self* begin_copy(const UndoSource& source, bool copy_uid, const char* class_name) {
        const auto* same_class = dynamic_cast<const Self*>(&source);
        if (!same_class)
            g_critical("source is %s", class_name);
        else if (copy_uid)
            uid_ = source.uid_;
        return same_class;
    }

private:
    static inline unsigned next_uid_ = 0; // The model lives on the main thread.
    unsigned uid_;
};

// A new object, constructed from `arguments`, with the state of `source`.
template <class T> std::shared_ptr<T> copy_of(const T& source, bool copy_uid, auto&&... arguments) {
    auto copy = std::make_shared<T>(std::forward<decltype(arguments)>(arguments)...);
    copy->copy_from(source, copy_uid);
    return copy;
}

} // namespace koralu
