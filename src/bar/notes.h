// The notes of one user, oldest first, and the file that keeps them.
#pragma once

#include "bar/note.h"

namespace koralu {

class Notes {
public:
    // Replaces the notes, and binds them to the file. Whatever cannot be read of it gives no note; such a file is
    // left alone now, and set aside before the next change is saved.
    void load_from_file(const Path& file);
    const Path& filename() const { return filename_; }
    bool file_is_damaged() const { return file_is_damaged_; }

    int count() const { return static_cast<int>(notes_.size()); }
    // Null when there is none of that number. The pointer lasts until the notes change.
    const NotesNote* note(int index) const;

    // Each saves the file. If that fails it gives false, and the notes stay as they were.
    bool add(NotesNote note);
    bool merge(const Notes& other);
    bool delete_note(int index);
    bool delete_all() { return replace({}); }

private:
    bool replace(std::vector<NotesNote> notes);

    std::vector<NotesNote> notes_;
    Path filename_;
    bool file_is_damaged_ = false;
};

} // namespace koralu
