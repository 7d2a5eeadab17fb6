/*
 * Checks that notes survive on disk, whatever happens to the boards, to the program or to the file
 * itself. Changes go through Notes, which saves each one at once, and after_restart() reads the
 * same file again, so anything held only in memory would be lost. The file is an archive in the
 * format of a board, with one page for each note, which lets a test open it as a board and spoil
 * single pages. A file that cannot be read in full stays as it is until the next change, which
 * first puts it aside under another name.
 */
#include "bar/notes.h"

#include "bar/answers.h"
#include "support/fake-classes.h"
#include "support/pixels.h"
#include "support/run-tests.h"

#include <gmock/gmock.h>

namespace koralu::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class SavedNotes : public testing::Test {
protected:
    SavedNotes() { notes.load_from_file(file); }

    // Each text becomes a note of one token without a picture. A true result means that the note
    // was also saved.
    void add(std::initializer_list<const char*> texts) {
        for (const char* text : texts)
            EXPECT_TRUE(notes.add(NotesNote({NotesNoteToken{text, {}}})));
    }

    std::vector<std::string> after_restart() {
        notes.load_from_file(file);
        std::vector<std::string> texts;
        for (int i = 0; i < notes.count(); ++i)
            texts.push_back(notes.note(i)->total_text());
        return texts;
    }

    std::unique_ptr<Board> board = make_board();
    const Path file = scratch("notes");
    Notes notes;
};

TEST_F(SavedNotes, KeepTheirTokensAndPicturesThroughRestartsAndOtherBoards) {
    notes.add(
        NotesNote({{"red", plain_picture(0xFF0000, {100, 100})}, {"", {}}, {"blue", plain_picture(0xFF, {50, 50})}}));
    Answers answers;
    answers.add("yes", plain_picture(0x00FF00));
    // The first board goes away here. The notes saved from now on must still carry the pictures of
    // the first note, also after they have been loaded from the file.
    board = make_board();
    add({"plain"});
    after_restart();
    add({"third"});

    ASSERT_THAT(after_restart(), ElementsAre("red blue", "plain", "third"));
    // The empty token leaves no second blank in the text, but it is kept as a token.
    EXPECT_EQ(notes.note(0)->tokens().size(), 3u);
    const Image total = notes.note(0)->total_picture().value().scale({-1, 100}).image;
    // Both pictures are brought to a height of 100, so the blue one grows from 50 to 100 wide: 100
    // + 20 + 100. The gap at x = 110 is transparent, and the empty token takes no room.
    EXPECT_EQ(total->get_width(), 220);
    EXPECT_EQ(pixel_at(total, 110, 50), "00000000");
    EXPECT_EQ(pixel_at(total, 219, 99), "0000FFFF");
    EXPECT_FALSE(notes.note(1)->total_picture());
    EXPECT_TRUE(answers.answer(0)->picture->scale({10, 10}).image);
}

TEST_F(SavedNotes, EveryChangeIsSaved) {
    add({"a", "b", "c"});
    // The valid index comes last, so that 3 is tried while there are three notes and is just out
    // of range.
    for (const int index : {-1, 3, 0})
        EXPECT_EQ(notes.delete_note(index), index == 0);
    EXPECT_THAT(after_restart(), ElementsAre("b", "c"));

    Notes imported;
    imported.load_from_file(file);
    // Merging appends and does not look for duplicates.
    notes.merge(imported);
    EXPECT_THAT(after_restart(), ElementsAre("b", "c", "b", "c"));

    notes.delete_all();
    EXPECT_THAT(after_restart(), IsEmpty());
    add({"d"});
    EXPECT_THAT(list_folder(scratch()), ElementsAre(file));
}

TEST_F(SavedNotes, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
    // The second round finds "notes.damaged" taken and must choose another name instead of
    // overwriting it.
    for (const auto& [bytes, aside] : {std::pair("broken", "notes.damaged"), std::pair("again", "notes.damaged2")}) {
        ASSERT_TRUE(util_set_file_contents(file, bytes));
        EXPECT_THAT(after_restart(), IsEmpty());
        EXPECT_THAT(take_warnings(), ElementsAre(StartsWith("Could not read all the notes in")));
        EXPECT_EQ(read_file(file), bytes);
        // The first addition puts the unreadable file aside. The second one must leave the good
        // file in place.
        add({"a", "b"});
        EXPECT_EQ(read_file(scratch(aside)), bytes);
        EXPECT_THAT(after_restart(), ElementsAre("a", "b"));
    }
}

TEST_F(SavedNotes, AnOddPageCostsOnlyItsOwnNote) {
    add({"no grid", "gaps", "live", "sound"});
    BoardBoardFile odd;
    ASSERT_EQ(odd.load_from_zip(read_file(file).value(), board->media_folder), BoardResult::OK);
    // A page without rows is no note and is dropped, while one that claims more rows than it has
    // cells for keeps its text.
    odd.key_file.set_int("Page1", "n_rows", 0);
    odd.key_file.set_int("Page2", "n_rows", 9);
    // Cells with live content have no text of their own, so this note stays with an empty one.
    for (const char* cell : {"Page3Cell1", "Page3Cell2"})
        odd.key_file.set_string(cell, "text_content", "TextContentNotes");
    // There are four pages. Loading has to go by those and not by the number the file claims.
    odd.key_file.set_int("Board", "n_pages", 2'000'000'000);
    std::string archive;
    ASSERT_EQ(odd.save_to_zip(archive), BoardResult::OK);
    ASSERT_TRUE(util_set_file_contents(file, archive));

    EXPECT_THAT(after_restart(), ElementsAre("gaps", "", "sound"));
    EXPECT_THAT(take_warnings(), ElementsAre(StartsWith("Could not read all the notes in")));
    add({"new"});
    EXPECT_EQ(read_file(scratch("notes.damaged")), archive);
}

} // namespace
} // namespace koralu::test
