// A board file in memory: its key file, and the pictures and sounds that the keys name.
#pragma once

#include "base/fields.h"
#include "model/picture.h"
#include "model/sound.h"

#include <map>

namespace koralu {

enum class BoardResult {
    OK = 0,
    CANNOT_CREATE_ARCHIVE = 2,
    CANNOT_REPLACE = 3,
    NOT_A_BOARD = 4,
    IO_ERROR = 5,
};

// It lives for one save or one load. The notes file is one too, unscrambled.
class BoardBoardFile {
public:
    KeyFile key_file = KeyFile::versioned();
    // The board being saved or loaded, for commands that store a file name relative to it.
    Path filename;

    // Nothing is written for no picture or no sound.
    void add_resource_picture(const FieldPlace& at, const std::optional<Picture>& picture);
    void add_resource_sound(const FieldPlace& at, const std::optional<Sound>& sound);
    std::optional<Picture> get_resource_picture(const FieldPlace& at) const;
    std::optional<Sound> get_resource_sound(const FieldPlace& at) const;

    // A picture or sound whose file has gone is left out, keys and all, and its places are told by `lost`. Fails
    // rather than make an archive that could not be loaded again.
    [[nodiscard]] BoardResult save_to_zip(std::string& archive);
    // The places of the pictures and sounds that the last `save_to_zip` left out.
    const std::vector<FieldPlace>& lost() const { return lost_; }
    // Extracts the resources into `folder`.
    [[nodiscard]] BoardResult load_from_zip(std::string_view archive, const std::shared_ptr<MediaFolder>& folder);

    // Of `key_file`, which is not to change once it is being read.
    const NumberedGroups& numbered_groups() const;

private:
    std::string add_resource(const MediaFile& media, const FieldPlace& at);
    void leave_out(const std::string& name);
    const MediaFile* get_resource(const FieldPlace& at) const;

    std::map<std::string, MediaFile> resources_; // By their names in the archive.
    std::map<std::string, std::vector<FieldPlace>> uses_;
    std::vector<FieldPlace> lost_;
    mutable std::optional<NumberedGroups> numbered_groups_;
};

// These let `each_field` list pictures and sounds beside plain values.
inline void read_value(const BoardBoardFile& file, const FieldPlace& at, std::optional<Picture>& picture) {
    picture = file.get_resource_picture(at);
}
inline void read_value(const BoardBoardFile& file, const FieldPlace& at, std::optional<Sound>& sound) {
    sound = file.get_resource_sound(at);
}
template <class T> void read_value(const BoardBoardFile& file, const FieldPlace& at, T& value) {
    read_value(file.key_file, at, value);
}

inline void write_value(BoardBoardFile& file, const FieldPlace& at, const std::optional<Picture>& picture) {
    file.add_resource_picture(at, picture);
}
inline void write_value(BoardBoardFile& file, const FieldPlace& at, const std::optional<Sound>& sound) {
    file.add_resource_sound(at, sound);
}
template <class T> void write_value(BoardBoardFile& file, const FieldPlace& at, const T& value) {
    write_value(file.key_file, at, value);
}

} // namespace koralu
