// A board file in memory: its key file, and the pictures and sounds that the keys name.
#pragma once

#include "base/fields.h"
#include "base/zip.h"
#include "model/picture.h"
#include "model/sound.h"

#include <functional>
#include <map>
#include <set>

namespace koralu {

enum class MediaKind { PICTURE, SOUND };

enum class BoardResult {
    OK = 0,
    CANNOT_CREATE_ARCHIVE = 2,
    CANNOT_REPLACE = 3,
    NOT_A_BOARD = 4,
    IO_ERROR = 5,
    NOT_REPLACED = 6, // What another program saved there is kept, as the one who saved chose.
};

// Where a picture or sound whose working copy has gone may still be found. It lives for one save.
class MissingMedia {
public:
    // A board file saved before, whose archive is read only when something is first looked for in it.
    struct Earlier {
        std::function<std::optional<std::string>()> read;
        // Known to be this board's file, as this board read or wrote it. Only then does a name serve that the bytes
        // cannot prove, such as one that is no content id.
        bool ours = false;
    };
    explicit MissingMedia(std::vector<Earlier> earlier = {}) : earlier_(std::move(earlier)) {}

    struct Found {
        std::string bytes;
        // Made again from a scaling of the picture that is still on show: not the bytes that its name stands for.
        bool from_scaling = false;
    };
    // In turn: a resource of `name` in an earlier file (`in_earlier`); for an id that is no content id, a library
    // symbol or one of the program's own pictures from the installation, unless what is still on show is another
    // picture; and the picture as it is on show, made a PNG.
    std::optional<Found> find(const std::string& name, const MediaFile& media, MediaKind kind, bool own);
    // A resource of `name` in an earlier file, whose bytes must be those of its content id unless the file is ours
    // and so is the picture or sound (`own`: of the board's own folder, not of a board that pages were imported from).
    std::optional<std::string> in_earlier(const std::string& name, bool own);

private:
    struct Archive {
        std::string bytes; // The reader reads from these.
        std::optional<ZipReader> zip;
    };

    std::vector<Earlier> earlier_;
    std::vector<std::unique_ptr<Archive>> archives_; // In the order of `earlier_`, once they have been read.
};

// A picture or sound that was to be saved but could not be found, and the place that named it.
struct LostResource {
    FieldPlace at;
    // The working copy that had gone, which says what was lost whatever name the save gave it.
    Path file;
    MediaKind kind;
};

// It lives for one save or one load. The notes file is one too, unscrambled.
class BoardBoardFile {
public:
    KeyFile key_file = KeyFile::versioned();
    // The board being saved or loaded, for commands that store a file name relative to it.
    Path filename;
    // Of the board being saved. Pictures and sounds of other folders, as of pages imported from another board, may
    // share a name with one of its own without being the same; they are stored under names of their own. Null when
    // every folder is as good as another.
    std::shared_ptr<MediaFolder> own_folder;
    // Of other folders' pictures and sounds whose names are no content ids: the content ids under which saves stored
    // them, by their files, so that one whose file has gone since is still known by them. Saving adds those that it
    // stores.
    std::map<Path, std::string> others_saved_as;

    // Nothing is written for no picture or no sound.
    void add_resource_picture(const FieldPlace& at, const std::optional<Picture>& picture);
    void add_resource_sound(const FieldPlace& at, const std::optional<Sound>& sound);
    std::optional<Picture> get_resource_picture(const FieldPlace& at) const;
    std::optional<Sound> get_resource_sound(const FieldPlace& at) const;

    // A picture or sound whose file has gone is taken from `missing`, which also makes its file again; if it is not
    // found there either, it is left out, keys and all, and its places are told by `lost`. Fails rather than make an
    // archive that could not be loaded again.
    [[nodiscard]] BoardResult save_to_zip(std::string& archive, MissingMedia* missing = nullptr);
    // What the last `save_to_zip` left out.
    const std::vector<LostResource>& lost() const { return lost_; }
    // Extracts the resources into `folder`.
    [[nodiscard]] BoardResult load_from_zip(std::string_view archive, const std::shared_ptr<MediaFolder>& folder);

    // The numbers from 1 to `count` that have a group of the kind, in order. `key_file` is not to change once it
    // is being read.
    std::vector<int> numbers_present(const std::string& kind, int count) const;

private:
    struct Resource {
        MediaFile media;
        MediaKind kind;          // As the first place that named it saw it; only saving looks at it.
        bool made_again = false; // Its file was made from a scaling: see `MediaFolder::store_made_again`.
        // The working copy in this board's folder of the picture with fewer pixels, to be given these.
        std::optional<MediaFile> outdone_copy;
    };

    std::string add_resource(const MediaFile& media, MediaKind kind);
    // A place whose picture or sound shares `name` with one of another file is told of by its own, if it is lost:
    // which of the two the file comes to first says nothing of what the place lacks.
    void note_own_file(const FieldPlace& at, const std::string& name, const MediaFile& media);
    // Under `id` if nothing else holds it, and what is stored there serves its places if it is the same picture.
    std::string add_under(const std::string& id, const MediaFile& media, MediaKind kind);
    bool is_own(const MediaFile& media) const;
    bool is_own_working_copy(const MediaFile& media) const;
    // `media` serves the places of `holder` too.
    void take_over(Resource& holder, const MediaFile& media);
    // A name under which nothing else can be stored, for a picture or sound whose bytes are not known yet.
    std::string stand_in_name();
    // Its bytes, from its file or as `missing` finds them, which also makes its file again.
    std::optional<MissingMedia::Found> fetch(const std::string& name, const Resource& resource, MissingMedia* missing);
    void rename_or_leave_out(const std::map<std::string, std::string>& renamed,
                             const std::map<std::string, Path>& gone);
    const MediaFile* get_resource(const FieldPlace& at) const;

    std::map<std::string, Resource> resources_;    // By their names in the archive.
    std::map<Path, std::string> names_of_others_;  // Of the files of other folders' pictures and sounds, by their own.
    std::map<Path, std::string> names_made_again_; // Of the files made again from a scaling.
    std::set<std::string> stand_ins_;              // Names that are to give way to the content id of what is found.
    // Whether the first file holds the second's picture made smaller, as the pixels of both told.
    std::map<std::pair<Path, Path>, bool> smaller_copies_;
    std::map<std::pair<std::string, std::string>, Path> own_files_; // By group and key; see `note_own_file`.
    std::vector<LostResource> lost_;
    // A count is followed group by group until so many numbers have had none; from then on the groups are found in
    // one pass, and a count that no file could hold costs no more than the file's size.
    mutable int misses_left_ = 100'000;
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
