/*
 * Makes a sound from an audio file by storing its bytes in the current media folder under an id
 * derived from them.
 */
#include "model/sound.h"

#include "base/text.h"
#include "native/media-duration.h"

namespace koralu {

std::optional<Sound> Sound::from_file(const Path& file, bool is_recording) {
    const auto bytes = read_file(file);
    if (!bytes || bytes->empty())
        return std::nullopt;
    const auto folder = MediaFolder::current();
    const std::string id = content_id(*bytes);
    // Content already stored under this id is not written again.
    if (!file_exists(folder->file(id)) && !folder->store(id, *bytes))
        return std::nullopt;
    return Sound({id, folder->file(id), folder}, string_make_valid(file.filename().native()), is_recording);
}

float Sound::duration() const {
    if (!duration_)
        duration_ = sound_get_duration_of_file(file());
    return *duration_;
}

bool Sound::operator==(const Sound& other) const {
    // The cached duration stays out, so measuring one of two equal sounds leaves them equal.
    return media_ == other.media_ && src_filename_ == other.src_filename_ && is_recording_ == other.is_recording_;
}

} // namespace koralu
