// The temporary folder that holds one board's pictures and sounds, each in a file named by its id.
#pragma once

#include "base/files.h"

#include <memory>
#include <mutex>
#include <set>

namespace koralu {

// Every picture and sound shares the ownership of its folder. So whatever outlives its board (the clipboard, an
// answer, an imported page) keeps its files, and the folder goes with the last of them.
class MediaFolder {
public:
    MediaFolder();
    MediaFolder(const MediaFolder&) = delete;
    MediaFolder& operator=(const MediaFolder&) = delete;
    ~MediaFolder();

    // Where new pictures and sounds go: the folder of the board being edited. Main thread only.
    static std::shared_ptr<MediaFolder> current();
    static void set_current(const std::shared_ptr<MediaFolder>& folder);

    Path file(const std::string& id) const { return path_ / id; }
    // Fails for an id that is no plain file name. Any thread.
    [[nodiscard]] bool store(const std::string& id, std::string_view bytes);
    // For a picture whose working copy had gone, made again from a scaling of it that was on show: what names it by
    // `id` shows it again, but these are not the bytes that `id` names, and a save stores them under their own. Until
    // the id is stored again.
    [[nodiscard]] bool store_made_again(const std::string& id, std::string_view bytes);
    bool is_made_again(const std::string& id) const;
    // Whether a file of this name has been stored here, even one that has gone since: the name may still be a
    // picture's of the board, and another picture must not take it.
    bool has_held(const std::string& id) const;

private:
    Path path_;
    mutable std::mutex held_mutex_;
    std::set<std::string> held_;
    std::set<std::string> made_again_;
};

// What pictures and sounds have in common: an id, and a file that stays as long as they do.
struct MediaFile {
    std::string id;
    Path file;
    std::shared_ptr<MediaFolder> folder; // Null for a file of the installation.

    bool operator==(const MediaFile&) const = default;
};

} // namespace koralu
