/*
 * Keeps a board's media on disk for as long as someone owns the folder, and remembers which ids
 * were stored and which hold a remade picture.
 */
#include "model/media-folder.h"

#include "base/paths.h"
#include "base/scope.h"

namespace koralu {
namespace {

// Weak, so that being current does not keep a folder and its files alive.
std::weak_ptr<MediaFolder> current_folder;

} // namespace

MediaFolder::MediaFolder() : path_(util_app_temp_filename(take_string(g_uuid_string_random()))) {}

MediaFolder::~MediaFolder() {
    remove_path(path_);
}

std::shared_ptr<MediaFolder> MediaFolder::current() {
    // A folder made here is owned by the caller alone; once the last owner lets go, the next call
    // makes another.
    auto folder = current_folder.lock();
    if (!folder)
        current_folder = folder = std::make_shared<MediaFolder>();
    return folder;
}

void MediaFolder::set_current(const std::shared_ptr<MediaFolder>& folder) {
    current_folder = folder;
}

bool MediaFolder::store(const std::string& id, std::string_view bytes) {
    if (!is_plain_file_name(id) || !(is_folder(path_) || g_mkdir_with_parents(path_.c_str(), 0700) == 0) ||
        !util_set_file_contents(file(id), bytes))
        return false;
    const std::scoped_lock lock(held_mutex_);
    held_.insert(id);
    made_again_.erase(id);
    return true;
}

bool MediaFolder::store_made_again(const std::string& id, std::string_view bytes) {
    if (!store(id, bytes))
        return false;
    // Marked only after `store`, which clears the mark and has released the mutex by now.
    const std::scoped_lock lock(held_mutex_);
    made_again_.insert(id);
    return true;
}

bool MediaFolder::has_held(const std::string& id) const {
    const std::scoped_lock lock(held_mutex_);
    return held_.contains(id);
}

bool MediaFolder::is_made_again(const std::string& id) const {
    const std::scoped_lock lock(held_mutex_);
    return made_again_.contains(id);
}

} // namespace koralu
