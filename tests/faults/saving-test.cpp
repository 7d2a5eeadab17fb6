/*
 * Checks that a save cut short leaves a whole file, for boards, notes and preferences. One test
 * kills a separate program that saves without pause and looks for the file's contents among the
 * states worked out beforehand; the other makes one write step at a time fail within this process
 * and compares bytes. Both use Saver to write a version, and litter to see what else lies beside
 * the file.
 */
#include "base/paths.h"
#include "config/folders.h"
#include "faults/saving-loop/versions.h"
#include "support/main-loop.h"
#include "support/run-tests.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <csignal>
#include <random>

namespace koralu::test {
namespace {

// Without KORALU_FULL, CI's short round.
int rounds(int short_round, int full) {
    return std::getenv("KORALU_FULL") ? full : short_round;
}

// The order is that of NAMES in name_of, which is indexed by the value. Those names are also the
// argument that saving-loop chooses its kind by.
enum class Kind { BOARD, NOTES, PREFERENCES };

// Writes one version of a kind of file, and tells what a file holds, in a form that two equal files share.
struct Saver {
    Kind kind;
    Path file;

    // Makes the version first, so that only saving it is left.
    std::function<bool()> saving(int version) const {
        switch (kind) {
        case Kind::BOARD:
            // std::function needs a callable that can be copied, which a captured unique_ptr would
            // prevent, so the board moves into a shared_ptr.
            return [board = std::shared_ptr(board_version(version)), file = file] {
                return board->save_to_file(file) == BoardResult::OK;
            };
        case Kind::PREFERENCES:
            return [preferences = preferences_version(version)] { return preferences.save_to_file(USER); };
        case Kind::NOTES:
            // The version plays no part here: each save adds one note to those in the file. With
            // two notes there, the next is number 2 and the file then holds three.
            auto notes = std::make_shared<Notes>();
            notes->load_from_file(file);
            return [notes] { return notes->add(numbered_note(notes->count())); };
        }
        return {};
    }
    bool save(int version) const { return saving(version)(); }

    // Empty when it cannot be read whole.
    std::optional<std::string> contents() const {
        if (kind == Kind::BOARD) {
            Board board;
            return board.load_from_file(file) == BoardResult::OK ? std::optional(keys_of(board)) : std::nullopt;
        }
        // The raw text, so a file cut short is not reported here; it gives itself away by matching
        // no expected state.
        if (kind == Kind::PREFERENCES)
            return read_file(file);
        Notes notes;
        notes.load_from_file(file);
        std::string texts;
        for (int i = 0; i < notes.count(); ++i)
            texts += notes.note(i)->total_text() + "\n";
        return notes.file_is_damaged() ? std::nullopt : std::optional(texts);
    }
};

Saver saver(Kind kind) {
    switch (kind) {
    case Kind::BOARD: return {kind, scratch("board/board.koralu")};
    case Kind::NOTES: return {kind, scratch("notes/notes")};
    case Kind::PREFERENCES: return {kind, preferences_filename(USER)};
    }
    return {};
}

const char* name_of(Kind kind) {
    static const char* const NAMES[] = {"board", "notes", "preferences"};
    return NAMES[static_cast<int>(kind)];
}

// What the file may hold after any number of saves by saving-loop.
std::vector<std::string> every_state(const Saver& saver) {
    std::vector<std::string> states;
    if (saver.kind == Kind::NOTES) {
        std::string texts;
        // Stores the text before adding to it, so the states run from no notes to all six, seven
        // in all. The empty one is also what delete_all leaves when saving-loop starts again.
        for (int number = 0; number <= MOST_NOTES; ++number) {
            states.push_back(texts);
            texts += numbered_note(number).total_text() + "\n";
        }
        return states;
    }
    for (const int version : {0, 1}) {
        EXPECT_TRUE(saver.save(version));
        states.push_back(saver.contents().value_or("unreadable"));
    }
    remove_path(saver.file);
    return states;
}

// Something that lies beside the file, such as a draft that was never renamed.
std::vector<Path> litter(const Path& file) {
    std::vector<Path> others = list_folder(file.parent_path());
    std::erase(others, file);
    return others;
}

TEST(KilledWhileSaving, LeavesTheOldFileOrTheNewOneWhole) {
    std::mt19937 random(14);
    for (const Kind kind : {Kind::BOARD, Kind::NOTES, Kind::PREFERENCES}) {
        SCOPED_TRACE(name_of(kind));
        // The qualifier is needed, as the new variable already hides the function of the same name
        // in its own initialiser.
        const Saver saver = test::saver(kind);
        ASSERT_TRUE(make_folder(saver.file.parent_path()));
        const std::vector<std::string> states = every_state(saver);
        const int count = rounds(12, 200);
        for (int round = 0; round < count; ++round) {
            const std::string program = util_resource_filename().parent_path() / "lib/saving-loop";
            const Handle<GSubprocess, g_object_unref> loop{g_subprocess_new(
                G_SUBPROCESS_FLAGS_STDOUT_PIPE, nullptr, program.c_str(), name_of(kind), saver.file.c_str(), nullptr)};
            ASSERT_TRUE(loop);
            char said[6] = {};
            // Waits for five bytes or the end of the output. The sixth byte of said stays zero and
            // ends the string, and a program that stopped early leaves it too short to match.
            ASSERT_TRUE(
                g_input_stream_read_all(g_subprocess_get_stdout_pipe(loop.get()), said, 5, nullptr, nullptr, nullptr));
            ASSERT_STREQ(said, "saved");
            g_usleep(std::uniform_int_distribution(0, 40'000)(random));
            g_subprocess_send_signal(loop.get(), SIGKILL);
            // The signal only asks for the end. After the wait the program can write no more, and
            // how it ended may be queried.
            g_subprocess_wait(loop.get(), nullptr, nullptr);
            ASSERT_TRUE(g_subprocess_get_if_signaled(loop.get())) << "It stopped saving by itself.";

            const auto found = saver.contents();
            ASSERT_TRUE(found) << "round " << round;
            EXPECT_TRUE(std::ranges::count(states, *found)) << "round " << round << ":\n" << *found;
        }
        // A draft that was being written when the program died stays behind, under a name that nothing reads.
        for (const Path& draft : litter(saver.file))
            EXPECT_TRUE(draft.filename().native().starts_with(".koralu-")) << draft;
    }
}

TEST(FailedWrites, LeaveTheOldFileByteForByteAndNoDraft) {
    using enum WriteStep;
    for (const Kind kind : {Kind::BOARD, Kind::NOTES, Kind::PREFERENCES})
        for (const WriteStep step : {CREATE, WRITE, SYNC, CLOSE, RENAME}) {
            SCOPED_TRACE(std::string(name_of(kind)) + " step " + std::to_string(static_cast<int>(step)));
            const Saver saver = test::saver(kind);
            ASSERT_TRUE(make_folder(saver.file.parent_path()));
            remove_path(saver.file);
            ASSERT_TRUE(saver.save(0));
            const auto old = read_file(saver.file);
            const auto old_litter = litter(saver.file);

            // Made before the fault is set, so that loading the notes or building the board is
            // over and only the save itself meets it.
            const auto saving = saver.saving(1);
            set_write_fault([step](WriteStep now) { return now == step; });
            EXPECT_FALSE(saving());
            set_write_fault(nullptr);
            EXPECT_EQ(take_warnings().size(), kind == Kind::NOTES ? 1u : 0u) << "The notes tell why they are unsaved.";
            EXPECT_EQ(read_file(saver.file), old);
            EXPECT_EQ(litter(saver.file), old_litter);
            EXPECT_TRUE(saver.save(1));
            EXPECT_NE(read_file(saver.file), old);
        }
}

} // namespace
} // namespace koralu::test
