// What every editable part of a board offers to the undo history: an identity, and snapshots.
#pragma once

#include <glib.h>
#include <memory>
#include <unordered_map>
#include <vector>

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

// The state of `sources` for a list that holds `live`. A live object with the uid of a source is kept and takes
// the source's state, so that what holds it (a page on show, a cell or a snapshot of one) still holds what the list
// has; the others are new copies.
template <class T>
std::vector<std::shared_ptr<T>> copy_keeping(const std::vector<std::shared_ptr<T>>& live,
                                             const std::vector<std::shared_ptr<T>>& sources, bool copy_uid,
                                             auto&&... arguments) {
    std::unordered_map<unsigned, std::shared_ptr<T>> by_uid;
    if (copy_uid)
        for (const std::shared_ptr<T>& object : live)
            by_uid.emplace(object->uid(), object);
    std::vector<std::shared_ptr<T>> copies;
    for (const std::shared_ptr<T>& source : sources) {
        const auto same = by_uid.extract(source->uid());
        if (same && same.mapped() != source) {
            same.mapped()->copy_from(*source, true);
            copies.push_back(same.mapped());
        } else {
            copies.push_back(copy_of(*source, copy_uid, arguments...));
        }
    }
    return copies;
}

} // namespace koralu
