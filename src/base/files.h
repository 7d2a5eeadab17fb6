// Reading and writing whole files, and the one check for a name that becomes a path.
#pragma once

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace koralu {

using Path = std::filesystem::path;

// True for a name that stays inside the folder that it is joined to: not empty, no "." or "..", no slash of either
// kind, no control character, and short enough for the file system.
bool is_plain_file_name(std::string_view name);
// Replaces whatever keeps `name` from being one.
std::string to_plain_file_name(std::string_view name);

// These three never throw, unlike their namesakes in std::filesystem.
bool file_exists(const Path& path);
bool is_folder(const Path& path);
// The entries in name order; none if the folder cannot be read.
std::vector<Path> list_folder(const Path& folder);

// Creates the missing parents too.
bool make_folder(const Path& folder);
// Removes a file, or a folder with all that it holds, following no link. True if nothing is left.
bool remove_path(const Path& path);
// Follows no link. Without `recursive`, the folders in it stay.
void util_empty_dir(const Path& folder, bool recursive);

// Nothing for anything but a regular file that can be read to its end.
std::optional<std::string> read_file(const Path& path);

// What tells one version of a file from another: a file written over it, or put in its place, has another.
struct FileStamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modified_seconds = 0, modified_nanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};
// Of the file that a link leads to. Nothing if there is none.
std::optional<FileStamp> file_stamp(const Path& path);

// The MD5 digest in hexadecimal: equal media share one file by it, and it tells the versions of a file apart.
std::string content_id(std::string_view bytes);

// A file as it was read or written. Its bytes decide, not its stamp: a tool that only touches a file, or copies it
// back as it was, leaves the same version with another stamp.
struct FileVersion {
    FileStamp stamp;
    std::string digest; // Empty for a file that could not be read.
};
// Of bytes just read from a file or written to it, whose stamp was then `stamp`.
FileVersion file_version(const FileStamp& stamp, std::string_view bytes);
// Of what the file holds now. Nothing if there is none.
std::optional<FileVersion> file_version(const Path& path);
// True when a file is there and it is not `version`, or `version` says that none was. Its bytes are read only when
// its stamp has changed but not its size.
bool holds_other_than(const Path& path, const std::optional<FileVersion>& version);

// A file that its own permissions keep from being written: for everyone, or for its owner when that is this user.
// The folder or the disk may refuse a file that is not.
bool is_read_only_file(const Path& path);

enum class FileAccess { USUAL, PRIVATE };
enum class WriteResult { WRITTEN, CANNOT_WRITE, CANNOT_REPLACE };

// The one way to write a file: beside the target, synced, and renamed over it. Whatever fails, the target is either
// the old file or the new one, whole. A read-only target is not replaced, and gets EACCES unless the disk itself is
// read-only. On failure `error`, if given, gets the system's error number.
[[nodiscard]] WriteResult write_file(const Path& path, std::string_view contents, FileAccess access = FileAccess::USUAL,
                                     int* error = nullptr);
// The file beside the target that a write which was cut short, as by a crash, leaves behind.
bool is_write_draft(const Path& file);

// The steps of `write_file` that the system may refuse. Tests of failure make `fails` say which, and a refused step
// fails with `error`, by default as it does on a full disk; a refused WRITE stores half of the contents first. No
// other code sets it.
enum class WriteStep { CREATE, WRITE, SYNC, CLOSE, RENAME };
void set_write_fault(std::function<bool(WriteStep)> fails, int error = ENOSPC);

// As `write_file`, for callers to whom one failure is like another.
[[nodiscard]] bool util_set_file_contents(const Path& path, std::string_view contents,
                                          FileAccess access = FileAccess::USUAL);
[[nodiscard]] bool util_copy_file(const Path& from, const Path& to);
// Copies and removes where the system cannot rename, as between volumes.
[[nodiscard]] bool util_rename_file(const Path& from, const Path& to);

} // namespace koralu
