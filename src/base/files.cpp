/*
 * Reads, compares, writes and removes whole files, and reports failure through results rather than
 * exceptions for file errors. Every write, including a copy and the fallback of a rename, goes
 * through write_file, which fills a draft in the target's folder and renames it into place.
 * Versions pair a stamp with a digest, so that the cheap look at the stamp comes first and the
 * bytes are read only when it cannot decide. One process-wide fault record lets chosen steps of a
 * write fail.
 */
#include "base/files.h"

#include "base/paths.h"
#include "base/scope.h"
#include "base/text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace koralu {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t LONGEST_NAME = 255;
constexpr off_t LARGEST_FILE = 0x7FFFFFFF;

struct WriteFault {
    std::function<bool(WriteStep)> fails;
    int error = 0;
};

WriteFault& write_fault() {
    static WriteFault fault;
    return fault;
}

bool refused(WriteStep step) {
    if (!write_fault().fails || !write_fault().fails(step))
        return false;
    // Set after `fails` has run, so that nothing it calls can overwrite the error that write_file
    // goes on to report.
    errno = write_fault().error;
    return true;
}

bool is_forbidden_in_name(char c) {
    return c == '/' || c == '\\' || g_ascii_iscntrl(c);
}

bool write_all(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file, bytes.data(), bytes.size()));
        if (written <= 0)
            return false;
        // A write may take only part of the bytes, so the rest goes round again. After 4096 of
        // 10000 bytes, 5904 remain.
        bytes.remove_prefix(written);
    }
    return true;
}

// Makes a rename last through a power cut. Not every file system can, and the file is whole either way.
void sync_folder(const Path& folder) {
    if (const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); file >= 0) {
        fsync(file);
        close(file);
    }
}

// Someone who saves through a link means the file behind it.
Path final_target(const Path& path) {
    // An absolute path has a parent even for a bare name such as "notes.txt", and write_file needs
    // that folder for the draft and the sync. A path that cannot be resolved is used as given.
    std::error_code error;
    const Path target = fs::is_symlink(path, error) ? fs::canonical(path, error) : fs::absolute(path, error);
    return error ? path : target;
}

WriteResult report(WriteResult result, const Path& path, int error, int* told) {
    g_print("set_file_contents: %s: %s\n", string_make_valid(path.native()).c_str(), g_strerror(error));
    if (told)
        *told = error;
    return result;
}

} // namespace

bool is_plain_file_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.size() <= LONGEST_NAME &&
           std::ranges::none_of(name, is_forbidden_in_name);
}

std::string to_plain_file_name(std::string_view name) {
    // The margin leaves room for a prefix or a suffix.
    std::string plain = util_ellipsize_string(name, LONGEST_NAME - 55);
    std::ranges::replace_if(plain, is_forbidden_in_name, '_');
    // Replacing characters cannot mend an empty name, "." or "..", so these get a leading
    // underscore: ".." becomes "_..".
    return is_plain_file_name(plain) ? plain : "_" + plain;
}

bool file_exists(const Path& path) {
    return g_file_test(path.c_str(), G_FILE_TEST_EXISTS);
}

bool is_folder(const Path& path) {
    return g_file_test(path.c_str(), G_FILE_TEST_IS_DIR);
}

std::vector<Path> list_folder(const Path& folder) {
    std::vector<Path> entries;
    if (const Handle<GDir, g_dir_close> listing{g_dir_open(folder.c_str(), 0, nullptr)})
        while (const char* name = g_dir_read_name(listing.get()))
            entries.push_back(folder / name);
    std::ranges::sort(entries);
    return entries;
}

bool make_folder(const Path& folder) {
    return g_mkdir_with_parents(folder.c_str(), 0777) == 0;
}

bool remove_path(const Path& path) {
    std::error_code error;
    // A path that was not there to begin with is no error, so it also gives true.
    fs::remove_all(path, error);
    return !error;
}

void util_empty_dir(const Path& folder, bool recursive) {
    std::error_code error;
    // With a trailing slash the system would look through the link at the folder behind it, so
    // "link/" is tested as "link".
    if (fs::is_symlink(folder.has_filename() ? folder : folder.parent_path(), error))
        return;
    // The status is taken without following links, so a link to a folder counts as a file here: it
    // is removed even without `recursive`, and the folder behind it stays.
    for (const Path& entry : list_folder(folder))
        if (recursive || !fs::is_directory(fs::symlink_status(entry, error)))
            remove_path(entry);
}

std::optional<std::string> read_file(const Path& path) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    const Finally closing([file] { close(file); });

    struct stat status;
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > LARGEST_FILE)
        return std::nullopt;
    std::string bytes;
    // The size is only a hint for the reservation. Reading goes on until read() returns 0, so a
    // file whose reported size is 0 still gives its bytes, and an error midway gives nothing
    // rather than a part.
    bytes.reserve(status.st_size);
    for (char buffer[64 * 1024];;) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(file, buffer, sizeof buffer));
        if (count <= 0)
            return count == 0 ? std::optional(std::move(bytes)) : std::nullopt;
        bytes.append(buffer, count);
    }
}

std::optional<FileStamp> file_stamp(const Path& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileStamp{status.st_dev, status.st_ino, std::uint64_t(status.st_size), status.st_mtim.tv_sec,
                     status.st_mtim.tv_nsec};
}

std::string content_id(std::string_view bytes) {
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    return take_string(g_compute_checksum_for_data(G_CHECKSUM_MD5, data, bytes.size()));
}

FileVersion file_version(const FileStamp& stamp, std::string_view bytes) {
    return {stamp, content_id(bytes)};
}

std::optional<FileVersion> file_version(const Path& path) {
    // Before reading, so that bytes put there meanwhile are taken for another version at the next look.
    const auto stamp = file_stamp(path);
    if (!stamp)
        return std::nullopt;
    const auto bytes = read_file(path);
    // A file that exists but cannot be read still gets a version, with an empty digest, to keep it
    // apart from a file that is missing.
    return bytes ? file_version(*stamp, *bytes) : FileVersion{*stamp, ""};
}

bool holds_other_than(const Path& path, const std::optional<FileVersion>& version) {
    const auto stamp = file_stamp(path);
    // The order of the tests saves reading. A missing file or an equal stamp settles it as false;
    // then no known version, another size or an empty digest settles it as true. Only a file of
    // the same size with a new stamp, as after a touch, is read and compared by digest, and one
    // that cannot be read counts as other.
    if (!stamp || (version && *stamp == version->stamp))
        return false;
    if (!version || stamp->size != version->stamp.size || version->digest.empty())
        return true;
    const auto bytes = read_file(path);
    return !bytes || content_id(*bytes) != version->digest;
}

bool is_read_only_file(const Path& path) {
    struct stat status;
    // The owner's bit is tested apart because the system applies only the owner's permissions to
    // the owner. Mode 0464 lets the group write, yet it is read-only for the user who owns it.
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           (!(status.st_mode & 0222) || (status.st_uid == geteuid() && !(status.st_mode & S_IWUSR)));
}

namespace {

constexpr std::string_view DRAFT_PREFIX = ".koralu-";

} // namespace

bool is_write_draft(const Path& file) {
    return file.filename().native().starts_with(DRAFT_PREFIX);
}

WriteResult write_file(const Path& path, std::string_view contents, FileAccess access, int* error) {
    const Path target = final_target(path);
    struct stat old;
    const bool replacing = stat(target.c_str(), &old) == 0;
    // The system's own refusal first: on a read-only disk even a file that may be written cannot be.
    if (replacing && ::access(target.c_str(), W_OK) != 0)
        return report(WriteResult::CANNOT_REPLACE, target, errno, error);
    // A rename needs leave to write to the folder, not to the file, so without this test a
    // read-only file would be replaced. The call to access() is not enough, because it lets root
    // through.
    if (replacing && (!S_ISREG(old.st_mode) || is_read_only_file(target)))
        return report(WriteResult::CANNOT_REPLACE, target, EACCES, error);

    // The draft lies in the target's own folder because a rename cannot cross file systems.
    // g_mkstemp_full writes the unique name over the Xs in `draft`, which the rename and the
    // unlink then use.
    std::string draft = target.parent_path() / (std::string(DRAFT_PREFIX) + "XXXXXX");
    const int file = refused(WriteStep::CREATE) ? -1
                                                : g_mkstemp_full(draft.data(), O_WRONLY | O_CLOEXEC,
                                                                 access == FileAccess::PRIVATE ? 0600 : 0666);
    if (file < 0)
        return report(WriteResult::CANNOT_WRITE, target, errno, error);
    // The new file takes over the old one's permissions, which creation alone would not give it. A
    // PRIVATE write keeps 0600 even when the old file was open to more.
    if (replacing && access == FileAccess::USUAL)
        fchmod(file, old.st_mode & 0777);

    const bool lasting = !util_is_temp_filename(target);
    const bool cut = refused(WriteStep::WRITE);
    // The contents are synced before the rename; otherwise a power cut could leave the new name on
    // a file whose bytes never reached the disk. Temporary files skip this cost.
    const bool written = write_all(file, cut ? contents.substr(0, contents.size() / 2) : contents) && !cut &&
                         (!lasting || (!refused(WriteStep::SYNC) && fsync(file) == 0));
    // close() comes first in the condition so that the descriptor is released even when the write
    // failed.
    const bool whole = close(file) == 0 && !refused(WriteStep::CLOSE) && written;
    if (!whole || refused(WriteStep::RENAME) || rename(draft.c_str(), target.c_str()) != 0) {
        // Saved at once, since unlink() may change errno.
        const int failure = errno;
        unlink(draft.c_str());
        return report(whole ? WriteResult::CANNOT_REPLACE : WriteResult::CANNOT_WRITE, target, failure, error);
    }
    if (lasting)
        sync_folder(target.parent_path());
    return WriteResult::WRITTEN;
}

void set_write_fault(std::function<bool(WriteStep)> fails, int error) {
    write_fault() = {std::move(fails), error};
}

bool util_set_file_contents(const Path& path, std::string_view contents, FileAccess access) {
    return write_file(path, contents, access) == WriteResult::WRITTEN;
}

bool util_copy_file(const Path& from, const Path& to) {
    const auto bytes = read_file(from);
    if (!bytes)
        g_print("copy_file: Could not read %s\n", string_make_valid(from.native()).c_str());
    return bytes && util_set_file_contents(to, *bytes);
}

bool util_rename_file(const Path& from, const Path& to) {
    if (rename(from.c_str(), to.c_str()) == 0)
        return true;
    // Tried after any failed rename, not only one between volumes. The source is removed only once
    // the copy is in place, and if that removal fails the result is still true, with both files
    // left.
    if (!util_copy_file(from, to))
        return false;
    if (unlink(from.c_str()) != 0)
        g_print("rename_file: Could not remove %s\n", string_make_valid(from.native()).c_str());
    return true;
}

} // namespace koralu
