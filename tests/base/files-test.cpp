/*
 * Tests the file helpers on the real file system, mostly below scratch(): writing, emptying
 * folders, private folders, file names, stored paths, scrambling and ZIP archives. Most tests
 * prepare files, links or permissions, call one helper and then look at what is on disk as well as
 * at the result. Some states reach beyond a single file, such as the size limit of the process and
 * the user's data folder, and are put back by the test that changed them.
 */
#include "base/paths.h"
#include "base/scramble.h"
#include "base/zip.h"
#include "support/run-tests.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace koralu::test {
namespace {

namespace fs = std::filesystem;

TEST(WriteFile, AFailedWriteLeavesTheOldFileAndNoLitter) {
    ASSERT_TRUE(util_set_file_contents(scratch("board"), "old"));
    rlimit before;
    getrlimit(RLIMIT_FSIZE, &before);
    // By default this signal ends the process when a file grows past the limit. Ignored, it lets
    // the write fail with an error that write_file() can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, to 1 MiB against the 2 MiB written below. The hard limit
    // stays, as an ordinary process could not raise it again.
    const rlimit full_disk{1 << 20, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full_disk);
    const WriteResult result = write_file(scratch("board"), std::string(2 << 20, 'x'));
    // Put back before the checks, so that nothing written after this point meets the limit.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(result, WriteResult::CANNOT_WRITE);
    EXPECT_EQ(read_file(scratch("board")), "old");
    // The old file is the only one, so no half-written copy was left beside it.
    EXPECT_EQ(list_folder(scratch()).size(), 1u);
}

TEST(WriteFile, RespectsWhatTheUserSetOnTheTarget) {
    ASSERT_TRUE(util_set_file_contents(scratch("real"), "old"));
    fs::create_symlink(scratch("real"), scratch("link"));
    fs::permissions(scratch("real"), fs::perms(0640));
    ASSERT_TRUE(util_set_file_contents(scratch("link"), "new"));
    EXPECT_EQ(read_file(scratch("real")), "new");
    EXPECT_EQ(fs::status(scratch("real")).permissions(), fs::perms(0640));

    // The folder is still writable, where a rename would replace even a read-only file. The
    // refusal has to come from the mode of the target itself.
    fs::permissions(scratch("real"), fs::perms(0444));
    EXPECT_EQ(write_file(scratch("real"), "newer"), WriteResult::CANNOT_REPLACE);
    EXPECT_EQ(read_file(scratch("real")), "new");
}

TEST(Folders, EmptyingFollowsNoLink) {
    make_folder(scratch("precious"));
    make_folder(scratch("temp/sub"));
    ASSERT_TRUE(util_set_file_contents(scratch("precious/file"), "x"));
    fs::create_directory_symlink(scratch("precious"), scratch("temp/link"));

    // The link is given once as the folder to empty and once as an entry of it. In the end the
    // link is gone, while the plain subfolder and the file behind the link are still there.
    util_empty_dir(scratch("temp/link"), true);
    util_empty_dir(scratch("temp"), false);
    EXPECT_EQ(list_folder(scratch("temp")), std::vector{scratch("temp/sub")});
    EXPECT_TRUE(file_exists(scratch("precious/file")));
}

TEST(Folders, ConfigurationAndTemporaryFilesAreThisUsersAlone) {
    for (const Path& folder :
         {util_config_filename(), util_app_temp_filename(), util_app_temp_filename().parent_path()})
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;

    // Someone who puts a link where a private folder goes gets nothing written behind it.
    const Path wanted = Path(g_get_user_data_dir()) / "fenwa" / "Temp";
    make_folder(wanted.parent_path());
    make_folder(scratch("elsewhere"));
    fs::create_directory_symlink(scratch("elsewhere"), wanted);
    const Path taken = util_companion_filename("file").parent_path();
    EXPECT_NE(taken, wanted);
    EXPECT_FALSE(fs::is_symlink(taken));
    EXPECT_EQ(fs::status(taken).permissions(), fs::perms::owner_all);
    // Taken away again, because the data folder is not part of this test's scratch().
    remove_path(wanted);
}

// On a device that runs for weeks, the working copies of the open board are older than what the cleaner keeps.
TEST(Folders, TheSystemsCleanerOfOldTemporaryFilesLeavesTheWorkingFolder) {
    const Path cleaner = "/usr/bin/systemd-tmpfiles";
    if (!file_exists(cleaner))
        GTEST_SKIP() << "No cleaner of temporary files";
    const Path ours = util_app_temp_filename("board/picture");
    // Lies beside the working folder and is just as old. It has to vanish, or the survival of the
    // other file would prove nothing.
    const Path others = util_app_temp_filename().parent_path() / "gone-by" / "picture";
    for (const Path& old : {ours, others}) {
        make_folder(old.parent_path());
        ASSERT_TRUE(util_set_file_contents(old, "png"));
        const timespec long_ago[2] = {{g_get_real_time() / G_USEC_PER_SEC - 30 * 24 * 3600, 0},
                                      {g_get_real_time() / G_USEC_PER_SEC - 30 * 24 * 3600, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, old.c_str(), long_ago, 0), 0);
    }
    // Age goes by the time of modification alone, m for files and M for folders. The time of the
    // last status change cannot be set back, and it would make these files look new.
    ASSERT_TRUE(util_set_file_contents(scratch("clean.conf"),
                                       "d " + util_app_temp_filename().parent_path().string() + " - - - mM:1d\n"));
    const std::string command =
        cleaner.string() + " --clean " + take_string(g_shell_quote(scratch("clean.conf").c_str()));
    // Starts as a failure, so that only a real exit status of 0 passes.
    int status = -1;
    ASSERT_TRUE(g_spawn_command_line_sync(command.c_str(), nullptr, nullptr, &status, nullptr));
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(file_exists(others)) << "The cleaner did nothing.";
    EXPECT_TRUE(file_exists(ours));
}

TEST(FileNames, OnlyPlainOnesBecomePaths) {
    for (const std::string name : {"", ".", "..", "a/b", "..\\x", "/etc", "a\nb"}) {
        EXPECT_FALSE(is_plain_file_name(name)) << name;
        EXPECT_TRUE(is_plain_file_name(to_plain_file_name(name))) << name;
    }
    // Dots are refused only as the whole name, so "..x" stays as it is, and so do blanks and
    // accents.
    for (const char* name : {"José María", "..x", "2417.png"})
        EXPECT_EQ(to_plain_file_name(name), name);
}

TEST(StoredPaths, AreRelativeNearTheBoardAndComeBack) {
    // Relative paths are stored with backslashes, and "/b/x.png" seen from "/b/c/d" goes up twice.
    // "/ab" and "/a" share letters but no folder, so that path stays absolute. A name that
    // contains a backslash also stays whole, since it would come back as two parts.
    const struct {
        Path file, board;
        StoredPath stored;
    } cases[] = {
        {"/b/pics/x.png", "/b/board.koralu", {"pics\\x.png", true}},
        {"/b/x.png", "/b/c/d/board.koralu", {"..\\..\\x.png", true}},
        {"/ab/x.png", "/a/board.koralu", {"/ab/x.png", false}},
        {"/b/odd\\name", "/b/board.koralu", {"/b/odd\\name", false}},
        {"x.png", "/b/board.koralu", {"x.png", false}},
    };
    for (const auto& [file, board, stored] : cases) {
        EXPECT_EQ(util_relativize_path(file, board), stored) << file;
        EXPECT_TRUE(!stored.is_relative || util_resolve_relative_path(stored.text, board) == file) << file;
    }
}

// The expected bytes are fixed by files that exist already. Other results would mean that those
// can no longer be read, so they must not be adapted to a change in the code.
TEST(Scramble, TheMasksAreThoseOfTheFilesAlreadyWritten) {
    EXPECT_EQ(scramble_board(std::string(3, 0)), "\xE7\x7E\x15");
    EXPECT_EQ(scramble_style(std::string(3, 0)), "\xFC\x45\x8E");
    // The length is given because the last byte is zero, which a plain literal would lose.
    EXPECT_EQ(scramble_symbol(std::string(11, 0)), std::string("\x0C\x31\x56\x7B\xA0\xC5\xEA\x0F\x34\x59\0", 11));
}

TEST(Zip, ADamagedEntryIsNotTakenForItsContents) {
    ZipWriter writer;
    writer.add_file("a", std::string(1000, 'a'));
    std::string bytes = writer.to_bytes().value();
    // Opens the bytes anew on each call, so the second call sees the damage. The entry is still
    // found then, and only reading it fails.
    const auto first_entry = [&] {
        const auto reader = ZipReader::open(bytes);
        return reader->read(*reader->find("a"));
    };
    EXPECT_EQ(first_entry(), std::string(1000, 'a'));
    // The local header of a ZIP entry has 30 bytes and the name "a" one more, so byte 33 lies
    // behind both.
    bytes[33] ^= 1;
    EXPECT_EQ(first_entry(), std::nullopt);
}

} // namespace
} // namespace koralu::test
