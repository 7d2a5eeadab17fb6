// A clip that a cell plays: a value that names an audio file.
#pragma once

#include "model/media-folder.h"

namespace koralu {

class Sound {
public:
    Sound(MediaFile media, std::string src_filename, bool is_recording)
        : media_(std::move(media)), src_filename_(std::move(src_filename)), is_recording_(is_recording) {}

    // Copies the file into the current media folder. Nothing when that fails, so that the caller keeps its old sound.
    static std::optional<Sound> from_file(const Path& file, bool is_recording);

    const MediaFile& media() const { return media_; }
    const Path& file() const { return media_.file; }
    // The base name of the file that it was made from.
    const std::string& src_filename() const { return src_filename_; }
    bool is_recording() const { return is_recording_; }
    // In seconds. It is measured when first asked for, since that takes longer than loading a board.
    float duration() const;

    bool operator==(const Sound& other) const;

private:
    MediaFile media_;
    std::string src_filename_;
    bool is_recording_;
    mutable std::optional<float> duration_;
};

} // namespace koralu
