/*
 * Saves boards into scratch files, loads them again and compares, with most tests about pictures
 * and sounds whose working copies have gone. A save packs the key file and the media into a
 * scrambled zip. For a copy that has gone it can turn to the file being replaced, the file saved
 * last, the pixels on show or the installation, and it lists what it could not find in
 * lost_media(). The fixture holds the target path, a board to save and the board loaded last;
 * other boards are written by hand as key files.
 */
#include "base/paths.h"
#include "base/scramble.h"
#include "base/text.h"
#include "base/zip.h"
#include "model/cell-layout.h"
#include "support/damaged-boards.h"
#include "support/fake-classes.h"
#include "support/pixels.h"
#include "support/run-tests.h"

#include <gtest/gtest.h>

namespace koralu {

// GoogleTest finds this by the namespace of its argument, so it stands in koralu and not among the
// tests. A loss without an area, such as a page's background, prints as -1,-1.
void PrintTo(const LostMedium& medium, std::ostream* out) {
    *out << medium.page << " " << (medium.area ? medium.area->row : -1) << "," << (medium.area ? medium.area->col : -1)
         << " (" << medium.caption << ")" << (medium.outside_grid ? " outside" : "")
         << (medium.picture ? " picture" : "") << (medium.sound ? " sound" : "");
}

namespace test {
namespace {

// The text ends inside the cell's group, so keys appended to it belong to that cell until a new
// group begins. Tests rely on this and on the exact spelling of the lines that they replace.
const std::string SMALLEST_BOARD = "[Board]\nn_pages=1\nn_cell_styles=1\n[CellStyle1]\nname=Plain\n"
                                   "[Page1]\nn_rows=2\nn_cols=2\nn_cells=1\n[Page1Cell1]\nrow=1\ncol=1\ntext=old\n";

// The resource holds the word "bytes" and no image, which is enough for tests of the container and
// of losses. The whole archive is scrambled after it is complete, as the loader expects it.
std::string board_bytes(const std::string& keys, const std::string& resource = "res/a") {
    ZipWriter zip;
    zip.add_file("board", keys);
    zip.add_file(resource, "bytes");
    return scramble_board(zip.to_bytes().value());
}

// A place that lost its picture, and with `sound` also a sound.
LostMedium lost_picture(const std::string& page, std::optional<GridArea> area = std::nullopt,
                        const std::string& caption = "", bool sound = false) {
    // After the caption come three flags: outside the grid, picture lost, sound lost.
    return {page, area, caption, false, true, sound};
}

// The old text must occur in SMALLEST_BOARD. Otherwise the board would stay whole and the case
// would test nothing.
std::string with(const char* old, const char* replacement) {
    return board_bytes(string_replace(SMALLEST_BOARD, old, replacement));
}

struct BoardFile : testing::Test {
    BoardResult load(const std::string& bytes) {
        EXPECT_TRUE(util_set_file_contents(file, bytes));
        return reload();
    }
    BoardResult reload() {
        // A new Board for each load, so nothing is left over from the one before. The old one is
        // destroyed here, and with it the pages and cells that a test may still refer to.
        loaded = std::make_unique<Board>();
        return loaded->load_from_file(file);
    }
    std::string loaded_color(int row, int col) const {
        // Colors come back as RRGGBBAA in hex, so opaque red is FF0000FF. The cell and its picture
        // must exist, since neither is checked here.
        return pixel_at(loaded->page_list.home_page()->cell_at(row, col)->picture()->scale({4, 4}).image, 1, 1);
    }

    const Path file = scratch("test.koralu");
    std::unique_ptr<Board> board = make_board();
    // Bound to the first board. A test that resets or replaces board must not use page afterwards,
    // and the order of these members matters, as board has to be made first.
    Page& page = *board->page_list.home_page();
    std::unique_ptr<Board> loaded;
};

TEST_F(BoardFile, ComesBackEqualWithSpansStylesPicturesAndSounds) {
    // The leading space, the line break and the ñ are what a key file could lose if they were not
    // escaped.
    Cell& cell = fill_cell(page, 0, 1, " two\nlines ñ");
    page.set_cell_span(cell, 2, 3);
    // The cell gets a copy of its style, so that the circle set next belongs to this cell and not
    // to the style it came from.
    cell.use_custom_style(copy_of(*cell.style(), false));
    cell.style()->shape = CellStyleShape::CIRCLE;
    cell.picture = page.bg_picture = plain_picture(0xFF0000);
    ASSERT_TRUE(util_set_file_contents(scratch("hello.wav"), "RIFF"));
    dynamic_cast<FakeSay&>(*cell.commands()[0]).sound = Sound::from_file(scratch("hello.wav"), true);
    page.cell_at(2, 0)->reset_to_style(board->style->cell_style_list.default_style(), true);
    board->page_list.add_page("Food")->use_custom_style(std::make_shared<PageStyle>());

    // The first load adds the styles that the defaults lack; from then on nothing changes.
    ASSERT_EQ(board->save_to_file(file), BoardResult::OK);
    ASSERT_EQ(reload(), BoardResult::OK);
    // Cuts out the part from the first page to the first cell style. The first load may add styles
    // behind it, so for that round the pages alone can be compared.
    const auto pages = [](const std::string& keys) {
        return keys.substr(0, keys.find("[CellStyle1]")).substr(keys.find("[Page1]"));
    };
    EXPECT_EQ(pages(keys_of(*loaded)), pages(keys_of(*board)));
    const std::string first = keys_of(*loaded);
    // The first board is gone before the second save, so the loaded one has to manage with the
    // media that it unpacked itself.
    board.reset();
    ASSERT_EQ(loaded->save_to_file(file), BoardResult::OK);
    ASSERT_EQ(reload(), BoardResult::OK);
    EXPECT_EQ(keys_of(*loaded), first);

    EXPECT_EQ(loaded_color(0, 1), "FF0000FF");
    const auto& say = dynamic_cast<FakeSay&>(*loaded->page_list.home_page()->cell_at(0, 1)->commands()[0]);
    EXPECT_EQ(read_file(say.sound()->file()), "RIFF");
}

// The pictures are unpacked on several threads, each with a share of the archive's entries.
TEST_F(BoardFile, EveryPictureOfAManyPictureBoardComesBackInItsOwnCell) {
    board = make_board(3, 5);
    Page& grid = *board->page_list.home_page();
    // The red part grows by 0x10 with each cell, from 10 to F0, so two pictures that changed
    // places would show. Place 9 is row 1, column 4 and must come back as A00000FF.
    for (int place = 0; place < 15; ++place)
        grid.cell_at(place / 5, place % 5)->picture = plain_picture(0x100000 * (place + 1));
    ASSERT_EQ(board->save_to_file(file), BoardResult::OK);
    ASSERT_EQ(reload(), BoardResult::OK);
    for (int place = 0; place < 15; ++place)
        EXPECT_EQ(loaded_color(place / 5, place % 5), string_printf("%02X0000FF", 0x10 * (place + 1))) << place;
}

TEST_F(BoardFile, TheFirstEditionOfTheFormatStillOpens) {
    // load() writes the bytes to the scratch file and opens that, so the fixture in the source
    // folder is not touched.
    ASSERT_EQ(load(read_file(source_file("model/fixtures/first-edition.koralu")).value()), BoardResult::OK);
    const Cell& cell = *loaded->page_list.home_page()->cell_at(0, 0);
    EXPECT_EQ(cell.text(), "agua");
    EXPECT_EQ(cell.fixed_text()->lang(), I18nLang::ES);
    EXPECT_EQ(cell.commands().size(), 1u) << "A class that is no command is skipped.";
    EXPECT_EQ(loaded_color(0, 0), "0000FFFF");
}

TEST_F(BoardFile, WhatIsNoBoardIsRefusedAndWritesNothingOutsideItsFolder) {
    const std::string whole = board_bytes(SMALLEST_BOARD);
    // Half an archive lacks the directory that a zip keeps at its end. The escaping entry would
    // climb out of the board's folder if its name were joined to it as it stands. The last two are
    // proper archives whose keys describe no usable board.
    const std::pair<const char*, std::string> cases[] = {
        {"text", "Dear diary"},
        {"empty", ""},
        {"cut off", whole.substr(0, whole.size() / 2)},
        {"no key file", board_bytes("not keys")},
        {"escaping entry", board_bytes(SMALLEST_BOARD, "res/../../x")},
        {"no pages", with("n_pages=1", "n_pages=0")},
        {"no cell styles", with("n_cell_styles=1", "")},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_EQ(load(bytes), BoardResult::NOT_A_BOARD) << what;
    // A loaded board may still hold its folder, so it goes first. The first check then finds
    // anything written beside the application's temporary folder, and the second what a refused
    // load left inside it.
    loaded.reset();
    EXPECT_EQ(list_folder(util_app_temp_filename().parent_path()), std::vector{util_app_temp_filename()});
    EXPECT_TRUE(list_folder(util_app_temp_filename()).empty());
    // A file that cannot be read is told apart from one that is no board.
    EXPECT_EQ(Board().load_from_file(scratch("missing")), BoardResult::IO_ERROR);
}

TEST_F(BoardFile, DamagedBoardsOpenAndSaveWithAllThatTheyHold) {
    // The bytes of a real image, so that a cell that kept its picture through the damage can be
    // checked by its color.
    const std::string red = read_file(plain_picture(0xFF0000).media().file).value();
    for (const DamagedBoard& damaged : damaged_boards()) {
        SCOPED_TRACE(damaged.damage);
        // Kept as text, to compare the captions with those of the saved board further down.
        const std::string keys = damaged.keys();
        ASSERT_EQ(load(board_file_bytes(keys, red)), BoardResult::OK);
        damaged.check(*loaded);
        // Some kinds of damage leave no cell at this place, so the color is checked where there is
        // one.
        if (loaded->page_list.home_page()->cell_at(0, 0)) {
            EXPECT_EQ(loaded_color(0, 0), "FF0000FF");
        }

        ASSERT_EQ(loaded->save_to_file(file), BoardResult::OK);
        ASSERT_EQ(reload(), BoardResult::OK);
        // The same check again after a save: what was repaired on loading must be written in a
        // form that loads alike.
        damaged.check(*loaded);
        // A caption has to be in the saved board exactly when the damaged one had it, so repairing
        // may neither drop a cell nor bring one in.
        for (const char* caption : {"hello", "bye", "apple", "nowhere"})
            EXPECT_EQ(keys_of(*loaded).find(caption) == std::string::npos, keys.find(caption) == std::string::npos)
                << caption;
    }
}

TEST_F(BoardFile, OddValuesAreRepaired) {
    // Begins with the bracket that closes a group's name, so "[Page2" + twin makes a whole page.
    // The two pages made this way are alike and have no name.
    const std::string twin = "]\nn_rows=1\nn_cols=1\n";
    // The spans come right after SMALLEST_BOARD and so belong to its cell. Adding the largest int
    // to row 1 would overflow, and a span of -1 covers nothing. Both must end up as 1.
    ASSERT_EQ(load(board_bytes(SMALLEST_BOARD + "row_span=2147483647\ncol_span=-1\n[Page2" + twin + "[Page3" + twin +
                               "[Board]\nn_pages=3\nref_width=0\n[PageStyle]\nborder=-5\npage_n_rows=0\n")),
              BoardResult::OK);
    // Zero and negative numbers give way to usable ones: 1680 for the width, 10 for the border and
    // 3 for the rows.
    EXPECT_EQ(loaded->ref_width(), 1680);
    EXPECT_EQ(loaded->style->page_style->border, 10);
    EXPECT_EQ(loaded->style->page_n_rows, 3);
    loaded->page_list.add_page("New");
    // Each page must carry its own place as its index, the twins and the page added after loading
    // included.
    for (int index = 0; const auto& one : loaded->page_list.pages())
        EXPECT_EQ(one->index, index++);
    // The cell is reached as the selected one, so this also checks that a cell is selected after
    // loading. It sits in the last row and column, where a span of 1 is all that fits.
    const Cell& cell = *loaded->page_list.home_page()->selected_cell();
    EXPECT_EQ(cell.area, (GridArea{1, 1, 1, 1}));
    EXPECT_EQ(cell.fixed_text()->text(), "old");
}

TEST_F(BoardFile, AFailedSaveKeepsTheOldFileAndTheUnsavedMark) {
    ASSERT_TRUE(util_set_file_contents(file, "precious"));
    board->modified = true;
    // The file alone is made read-only. Its folder can still be written, as the save to another
    // name below shows.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(board->save_to_file(file), BoardResult::CANNOT_REPLACE);
    EXPECT_EQ(read_file(file), "precious");
    // The mark was set by hand above, and it has to outlast the failure so that the user is still
    // asked to save.
    EXPECT_TRUE(board->modified);
    EXPECT_EQ(board->save_to_file(scratch("other.koralu")), BoardResult::OK);
}

// As the system's cleaner of old temporary files does on a device that runs for weeks.
TEST_F(BoardFile, MediaThatHaveGoneAreLeftOutAndTheirPlacesNamed) {
    Cell& word = fill_cell(page, 1, 2, "tea");
    word.picture = plain_picture(0x00FF00);
    // Shares the picture of the other cell, so one file that goes is a loss in two places.
    fill_cell(page, 0, 0, "cup").picture = word.picture;
    page.bg_picture = plain_picture(0x0000FF);
    ASSERT_TRUE(util_set_file_contents(scratch("hello.wav"), "RIFF"));
    dynamic_cast<FakeSay&>(*word.commands()[0]).sound = Sound::from_file(scratch("hello.wav"), false);
    // A symbol that no library here has is reported like a file that has gone, with an empty
    // caption because the cell has no text.
    page.cell_at(0, 1)->picture = Picture::from_data_symbol("not installed");
    fill_cell(page, 2, 0, "kept").picture = plain_picture(0xFF0000);
    // Pointers to the pictures, so that the loop can take one from a cell and one from the page
    // alike.
    for (const auto* gone : {&*word.picture(), &*page.bg_picture()})
        remove_path(gone->media().file);
    remove_path(dynamic_cast<FakeSay&>(*word.commands()[0]).sound()->file());

    ASSERT_EQ(board->save_to_file(file), BoardResult::OK);
    // The background comes first and then the cells row by row. The picture and the sound of "tea"
    // share one entry, as they are lost at the same place.
    EXPECT_EQ(board->lost_media(),
              (std::vector{lost_picture("Home"), lost_picture("Home", GridArea{0, 0}, "cup"),
                           lost_picture("Home", GridArea{0, 1}), lost_picture("Home", GridArea{1, 2}, "tea", true)}));
    // The save counts as done despite the losses, so the board is no longer marked as changed.
    EXPECT_FALSE(board->modified);
    ASSERT_EQ(reload(), BoardResult::OK);
    const Page& home = *loaded->page_list.home_page();
    EXPECT_FALSE(home.bg_picture() || home.cell_at(0, 0)->picture() || home.cell_at(1, 2)->picture());
    EXPECT_FALSE(dynamic_cast<FakeSay&>(*home.cell_at(1, 2)->commands()[0]).sound());
    EXPECT_EQ(loaded_color(2, 0), "FF0000FF");
    EXPECT_EQ(home.cell_at(1, 2)->text(), "tea");
}

TEST_F(BoardFile, MediaThatHaveGoneAreTakenFromTheFileBeingReplacedOrTheLastOneAndEachLossIsNamedOnce) {
    Cell& tea = fill_cell(page, 1, 2, "tea");
    tea.picture = plain_picture(0x00FF00);
    page.bg_picture = plain_picture(0x0000FF);
    ASSERT_TRUE(util_set_file_contents(scratch("hello.wav"), "RIFF"));
    auto& say = dynamic_cast<FakeSay&>(*tea.commands()[0]);
    say.sound = Sound::from_file(scratch("hello.wav"), false);
    // Removes what the board works with while it is open, so that the next save must find the
    // media elsewhere. It can be called again after a save that brought them back.
    const auto remove_working_copies = [&] {
        for (const Path& copy : {tea.picture()->media().file, page.bg_picture()->media().file, say.sound()->file()})
            ASSERT_TRUE(remove_path(copy));
    };
    ASSERT_EQ(board->save_to_file(file), BoardResult::OK);

    // The first target is the file that holds the media. The second does not exist yet, so there
    // they have to come from the file saved last.
    for (const Path& target : {file, scratch("copy.koralu")}) {
        remove_working_copies();
        ASSERT_EQ(board->save_to_file(target), BoardResult::OK);
        EXPECT_EQ(board->lost_media(), std::vector<LostMedium>{});
        // The save also puts the working copy back, with the very bytes it had.
        EXPECT_EQ(read_file(tea.picture()->media().file), read_file(plain_picture(0x00FF00).media().file));
        loaded = std::make_unique<Board>();
        ASSERT_EQ(loaded->load_from_file(target), BoardResult::OK);
        const Page& home = *loaded->page_list.home_page();
        EXPECT_EQ(pixel_at(home.cell_at(1, 2)->picture()->scale({4, 4}).image, 1, 1), "00FF00FF");
        EXPECT_TRUE(home.bg_picture() && dynamic_cast<FakeSay&>(*home.cell_at(1, 2)->commands()[0]).sound());
    }

    // What no file has, or only under its id with other bytes, is named at the first save that lacks it.
    fill_cell(page, 0, 0, "cup").picture = plain_picture(0xFF0000);
    // After the loop this is both the file to be replaced and the one saved last. It now has an
    // entry under the id of the tea picture whose bytes do not fit that id, so they must not be
    // taken for the picture.
    ASSERT_TRUE(
        util_set_file_contents(scratch("copy.koralu"), board_bytes(SMALLEST_BOARD, "res/" + tea.picture()->id())));
    remove_working_copies();
    // This picture was never saved, so with its copy gone there is nowhere left to take it from.
    ASSERT_TRUE(remove_path(page.cell_at(0, 0)->picture()->media().file));
    ASSERT_EQ(board->save_to_file(scratch("copy.koralu")), BoardResult::OK);
    EXPECT_EQ(board->lost_media(), (std::vector{lost_picture("Home"), lost_picture("Home", GridArea{0, 0}, "cup"),
                                                lost_picture("Home", GridArea{1, 2}, "tea", true)}));
    // The same save again finds the same losses, but they have been told, so the list is empty.
    ASSERT_EQ(board->save_to_file(scratch("copy.koralu")), BoardResult::OK);
    EXPECT_EQ(board->lost_media(), std::vector<LostMedium>{});
    Cell& bread = fill_cell(page, 2, 4, "bread");
    bread.picture = plain_picture(0xFFFF00);
    ASSERT_TRUE(remove_path(bread.picture()->media().file));
    ASSERT_EQ(board->save_to_file(scratch("copy.koralu")), BoardResult::OK);
    // A new loss is named alone, without those told before it.
    EXPECT_EQ(board->lost_media(), std::vector{lost_picture("Home", GridArea{2, 4}, "bread")});
}

// As when the board's memory stick is pulled out and comes back empty.
TEST_F(BoardFile, ASaveThatFailsLeavesWhatWasLostToTheNextSaveToTell) {
    fill_cell(page, 0, 0, "tea").picture = plain_picture(0x00FF00);
    ASSERT_TRUE(remove_path(page.cell_at(0, 0)->picture()->media().file));
    // The folder does not exist, so the first save fails. It is made afterwards and is empty, so
    // nothing can be found there either.
    const Path on_stick = scratch("stick") / "board.koralu";
    EXPECT_NE(board->save_to_file(on_stick), BoardResult::OK);
    ASSERT_TRUE(make_folder(on_stick.parent_path()));
    ASSERT_EQ(board->save_to_file(on_stick), BoardResult::OK);
    // The first save had met the loss too. Had it marked the loss as told, this list would be
    // empty and the user would not hear of it.
    EXPECT_EQ(board->lost_media(), std::vector{lost_picture("Home", GridArea{0, 0}, "tea")});
}

// The file holds those pixels under an id of their own, since they are not the picture that its id names. On show its
// id still names it, as it names a picture made smaller than its image, so the image chosen again replaces the pixels
// in every place that shows it.
TEST_F(BoardFile, APictureOnShowThatNoFileHoldsIsSavedFromItsPixelsUntilItsImageIsChosenAgain) {
    Cell& tea = fill_cell(page, 1, 2, "tea");
    tea.picture = plain_picture(0x00FF00, {40, 40});
    const std::string old_id = tea.picture()->id();
    // The scaling stays with the picture in memory. It is 30 pixels wide where the image has 40,
    // so its size later shows which of the two was saved.
    ASSERT_TRUE(tea.picture()->scale({30, 30}).image); // As the page on show has it.
    ASSERT_TRUE(util_set_file_contents(scratch("hello.wav"), "RIFF"));
    auto& say = dynamic_cast<FakeSay&>(*tea.commands()[0]);
    say.sound = Sound::from_file(scratch("hello.wav"), false);
    ASSERT_EQ(board->save_to_file(file), BoardResult::OK);
    // Its size, and whether it is saved under the id that it had.
    const auto saved_as = [&](int row, int col) {
        const auto& saved = loaded->page_list.home_page()->cell_at(row, col)->picture();
        return saved ? std::pair(saved->source_size(), saved->id() == old_id) : std::pair(Size{}, false);
    };

    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        // With the board's file and the sound's copy gone as well, the first turn has just the
        // pixels on show to save from. The second turn leaves the picture's working copy, which
        // the first save has made again.
        ASSERT_TRUE(remove_path(file) && remove_path(say.sound()->file()));
        if (save == 0) {
            ASSERT_TRUE(remove_path(tea.picture()->media().file));
        }
        ASSERT_EQ(board->save_to_file(file), BoardResult::OK);
        EXPECT_EQ(board->lost_media(),
                  save == 0 ? (std::vector<LostMedium>{{"Home", GridArea{1, 2}, "tea", false, false, true}})
                            : std::vector<LostMedium>{});
        ASSERT_EQ(reload(), BoardResult::OK);
        EXPECT_EQ(loaded_color(1, 2), "00FF00FF");
        // Saved at the size on show and not under the old id, since these are no longer the bytes
        // that the id was made from.
        EXPECT_EQ(saved_as(1, 2), std::pair(Size{30, 30}, false));
        const Picture& saved = *loaded->page_list.home_page()->cell_at(1, 2)->picture();
        // The new id is made from the content again, so it can be checked against the file like
        // that of other pictures.
        EXPECT_EQ(saved.id(), content_id(read_file(saved.media().file).value()));
        EXPECT_EQ(read_file(tea.picture()->media().file),
                  read_file(loaded->page_list.home_page()->cell_at(1, 2)->picture()->media().file))
            << "It shows again.";
    }

    // Choosing the image again stores it whole under its old id. The tea cell names that id too,
    // so both cells come back at 40 by 40 although only one was touched.
    fill_cell(page, 0, 0, "cup").picture = plain_picture(0x00FF00, {40, 40});
    ASSERT_EQ(board->save_to_file(file), BoardResult::OK);
    ASSERT_EQ(reload(), BoardResult::OK);
    EXPECT_EQ(saved_as(0, 0), std::pair(Size{40, 40}, true));
    EXPECT_EQ(saved_as(1, 2), std::pair(Size{40, 40}, true));
}

// Imported pages keep the pictures of the board that they came from, whose names may be this board's too.
TEST_F(BoardFile, AnImportedPictureThatSharesANameIsSavedAsItselfOrToldAsLost) {
    // With a cell of that picture, and one without a picture that is to get the other board's.
    const auto board_with = [](unsigned color, int col, int empty_col) {
        ZipWriter zip;
        zip.add_file("board", string_printf("[Board]\nn_pages=1\nn_cell_styles=1\n[CellStyle1]\nname=Plain\n"
                                            "[Page1]\nname=Home\nn_rows=1\nn_cols=3\nn_cells=2\n"
                                            "[Page1Cell1]\nrow=0\ncol=%d\ntext=drawing\npicture=drawing\n"
                                            "[Page1Cell2]\nrow=0\ncol=%d\ntext=theirs\n",
                                            col, empty_col));
        zip.add_file("res/drawing", read_file(plain_picture(color).media().file).value());
        return scramble_board(zip.to_bytes().value());
    };
    ASSERT_TRUE(util_set_file_contents(scratch("theirs.koralu"), board_with(0x0000FF, 0, 1)));
    // The board's own picture is in column 1. The imported one goes before it and then after it,
    // so the outcome may not depend on which of the two is saved first.
    for (const int col : {0, 2}) {
        SCOPED_TRACE(col);
        Board theirs;
        ASSERT_EQ(theirs.load_from_file(scratch("theirs.koralu")), BoardResult::OK);
        // load() also writes the board to the file anew, so each import starts from a file that
        // lacks the imported picture.
        const auto import = [&] {
            ASSERT_EQ(load(board_with(0xFF0000, 1, col)), BoardResult::OK);
            loaded->page_list.home_page()->cell_at(0, col)->picture =
                theirs.page_list.home_page()->cell_at(0, 0)->picture();
        };
        // Looks into the saved file through a board of its own, so nothing that the open board
        // still has in memory can hide a loss.
        const auto saved_color = [&](int at) {
            Board saved;
            EXPECT_EQ(saved.load_from_file(file), BoardResult::OK);
            const auto& picture = saved.page_list.home_page()->cell_at(0, at)->picture();
            return picture ? pixel_at(picture->scale({4, 4}).image, 1, 1) : "none";
        };

        import();
        ASSERT_EQ(loaded->save_to_file(file), BoardResult::OK);
        // The board's own red first, then the imported blue. Equal colors would mean that one had
        // been saved under the name of the other.
        EXPECT_EQ(saved_color(1) + saved_color(col), "FF0000FF0000FFFF");
        // From then on, the board's file holds it under an id of its own.
        ASSERT_TRUE(remove_path(theirs.media_folder->file("drawing")));
        ASSERT_EQ(loaded->save_to_file(file), BoardResult::OK);
        EXPECT_EQ(saved_color(1) + saved_color(col), "FF0000FF0000FFFF");

        // Before, only its working copy did.
        import();
        ASSERT_TRUE(remove_path(theirs.media_folder->file("drawing")));
        ASSERT_EQ(loaded->save_to_file(file), BoardResult::OK);
        EXPECT_EQ(loaded->lost_media(), std::vector{lost_picture("Home", GridArea{0, col}, "theirs")});
        EXPECT_EQ(saved_color(1) + saved_color(col), "FF0000FFnone");

        // Now the board's own copy goes too. It comes back from the file, and must not be given to
        // the imported cell that bears the same name.
        ASSERT_TRUE(remove_path(loaded->media_folder->file("drawing")));
        ASSERT_EQ(loaded->save_to_file(file), BoardResult::OK);
        EXPECT_EQ(saved_color(1) + saved_color(col), "FF0000FFnone");
    }
}

// However a save names what it cannot find, each loss is told at the first save that makes it; and again after a save
// in between held the picture once more.
TEST_F(BoardFile, EachLossIsToldAtTheSaveThatMakesIt) {
    ZipWriter zip;
    zip.add_file("board", "[Board]\nn_pages=1\nn_cell_styles=1\n[CellStyle1]\nname=Plain\n"
                          "[Page1]\nname=Theirs\nn_rows=1\nn_cols=2\nn_cells=2\n"
                          "[Page1Cell1]\nrow=0\ncol=0\npicture=drawing\n[Page1Cell2]\nrow=0\ncol=1\npicture=photo\n");
    zip.add_file("res/drawing", read_file(plain_picture(0x0000FF).media().file).value());
    zip.add_file("res/photo", read_file(plain_picture(0xFF0000).media().file).value());
    ASSERT_TRUE(util_set_file_contents(scratch("theirs.koralu"), scramble_board(zip.to_bytes().value())));
    Board theirs;
    ASSERT_EQ(theirs.load_from_file(scratch("theirs.koralu")), BoardResult::OK);
    // Pictures of pages imported from it, whose names are no content ids.
    const auto imported_and_gone = [&](int col) {
        auto picture = theirs.page_list.home_page()->cell_at(0, col)->picture();
        EXPECT_TRUE(picture && remove_path(picture->media().file));
        return picture;
    };
    const auto save = [&] {
        EXPECT_EQ(board->save_to_file(file), BoardResult::OK);
        return board->lost_media();
    };
    Cell& tea = fill_cell(page, 0, 0, "tea");
    Cell& cup = fill_cell(page, 0, 1, "cup");

    tea.picture = imported_and_gone(0);
    EXPECT_EQ(save(), std::vector{lost_picture("Home", GridArea{0, 0}, "tea")});
    // With a good picture in the first cell and a lost one in the second, just the second is news.
    tea.picture = plain_picture(0x00FF00);
    cup.picture = imported_and_gone(1);
    EXPECT_EQ(save(), std::vector{lost_picture("Home", GridArea{0, 1}, "cup")});
    EXPECT_EQ(save(), std::vector<LostMedium>{});

    // Both the working copy and the board's file have to go, since either would give the picture
    // back.
    const auto gone_from_everywhere = [&] {
        ASSERT_TRUE(remove_path(tea.picture()->media().file) && remove_path(file));
    };
    gone_from_everywhere();
    EXPECT_EQ(save(), std::vector{lost_picture("Home", GridArea{0, 0}, "tea")});
    // Making the same picture again restores the working copy under the same id. The save after it
    // holds the picture, which is why the next loss is told once more.
    tea.picture = plain_picture(0x00FF00);
    EXPECT_EQ(save(), std::vector<LostMedium>{});
    gone_from_everywhere();
    EXPECT_EQ(save(), std::vector{lost_picture("Home", GridArea{0, 0}, "tea")});
    // Given to another place, it is lost there too.
    cup.picture = tea.picture();
    EXPECT_EQ(save(), std::vector{lost_picture("Home", GridArea{0, 1}, "cup")});
    EXPECT_EQ(save(), std::vector<LostMedium>{});

    // Their picture that is one of this board's own shares its name in the file, and is told of once, at its own
    // place, whichever of the two the file comes to first.
    cup.picture = plain_picture(0x0000FF);
    Page& food = *board->page_list.add_page("Food");
    Cell& bread = fill_cell(food, 0, 0, "bread");
    // The copy in their folder was removed above, so it is put back with the bytes of the cup's
    // picture. The two are now one image under two names.
    ASSERT_TRUE(theirs.media_folder->store("drawing", read_file(cup.picture()->media().file).value()));
    bread.picture = theirs.page_list.home_page()->cell_at(0, 0)->picture();
    EXPECT_EQ(save(), std::vector<LostMedium>{});
    ASSERT_TRUE(remove_path(cup.picture()->media().file) && remove_path(bread.picture()->media().file) &&
                remove_path(file));
    // Two places have lost the one image, and each is named once, in the order of the pages.
    EXPECT_EQ(save(), (std::vector{lost_picture("Home", GridArea{0, 1}, "cup"),
                                   lost_picture("Food", GridArea{0, 0}, "bread")}));
    // With the page moved to the front, the imported name is met before the board's own. What
    // counts as already told must not depend on that order.
    board->page_list.move_page(food, 0);
    EXPECT_EQ(save(), std::vector<LostMedium>{});
}

// Whether it was on show or not, the board's file holds it whole, and so does its working copy again.
TEST_F(BoardFile, AnImportedPictureOrSoundThatASaveWroteComesBackWholeFromTheBoardsFile) {
    ZipWriter zip;
    zip.add_file("board", "[Board]\nn_pages=1\nn_cell_styles=1\n[CellStyle1]\nname=Plain\n"
                          "[Page1]\nname=Theirs\nn_rows=1\nn_cols=1\nn_cells=1\n"
                          "[Page1Cell1]\nrow=0\ncol=0\npicture=drawing\nn_commands=1\n"
                          "[Page1Cell1Command1]\ncommand=CmdSay\nsound=hello\n");
    zip.add_file("res/drawing", read_file(plain_picture(0x0000FF, {40, 40}).media().file).value());
    zip.add_file("res/hello", "RIFF");
    ASSERT_TRUE(util_set_file_contents(scratch("theirs.koralu"), scramble_board(zip.to_bytes().value())));
    // A picture on show has a scaling of 10 by 10 in memory, which could be taken for the picture
    // if the board's file were not asked first.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        Board theirs;
        ASSERT_EQ(theirs.load_from_file(scratch("theirs.koralu")), BoardResult::OK);
        const Cell& their_cell = *theirs.page_list.home_page()->cell_at(0, 0);
        const auto ours = make_board();
        Cell& cell = fill_cell(*ours->page_list.home_page(), 0, 0, "drawing");
        cell.picture = their_cell.picture();
        auto& say = dynamic_cast<FakeSay&>(*cell.commands()[0]);
        say.sound = dynamic_cast<const FakeSay&>(*their_cell.commands()[0]).sound();
        if (shown) {
            ASSERT_TRUE(cell.picture()->scale({10, 10}).image);
        }
        ASSERT_EQ(ours->save_to_file(file), BoardResult::OK);

        // The media still lie in the other board's folder, so this removes its working copies.
        // From here on the file just saved is the place that has them.
        ASSERT_TRUE(remove_path(cell.picture()->media().file) && remove_path(say.sound()->file()));
        ASSERT_EQ(ours->save_to_file(file), BoardResult::OK);
        EXPECT_EQ(ours->lost_media(), std::vector<LostMedium>{});
        // 40 by 40 is the size of the whole image. The scaling on show would give 10 by 10.
        EXPECT_EQ(cell.picture()->source_size(), (Size{40, 40}));
        ASSERT_EQ(reload(), BoardResult::OK);
        const Cell& saved = *loaded->page_list.home_page()->cell_at(0, 0);
        EXPECT_EQ(saved.picture() ? saved.picture()->source_size() : Size{}, (Size{40, 40}));
        const auto& sound = dynamic_cast<const FakeSay&>(*saved.commands()[0]).sound();
        EXPECT_EQ(sound ? read_file(sound->file()) : std::nullopt, "RIFF");
    }
}

// A picture whose working copy has gone is made again from what is on show, which is not what its id names: pasted
// into a board that holds the full picture under that id, it takes that board's own whole picture in every place.
TEST_F(BoardFile, APictureMadeAgainFromItsScalingNeverReplacesTheFullPictureOfItsId) {
    // The column of the board's own picture, so that it is saved once before the pasted one and
    // once after it.
    for (const int own_col : {0, 1}) {
        SCOPED_TRACE(own_col);
        const auto made = make_board();
        Cell& tea = fill_cell(*made->page_list.home_page(), 0, 0, "tea");
        tea.picture = plain_picture(0x00FF00, {400, 400});
        const std::string id = tea.picture()->id();
        const std::string whole = read_file(tea.picture()->media().file).value();
        // These 30 by 30 pixels are all that is left when the copy is removed on the next line, so
        // the save has to make the picture again from them.
        ASSERT_TRUE(tea.picture()->scale({30, 30}).image);
        ASSERT_TRUE(remove_path(tea.picture()->media().file));
        ASSERT_EQ(made->save_to_file(scratch("made.koralu")), BoardResult::OK);
        // The picture in memory still bears the id of the 400 by 400 image, but its file now has
        // 30 by 30. This is the state that the rest of the test pastes.
        ASSERT_EQ(tea.picture()->source_size(), (Size{30, 30}));

        const std::string cell = "[Page1Cell%d]\nrow=0\ncol=%d\ntext=cell\n";
        ZipWriter zip;
        // The picture key follows the first cell's group, before the second one begins, so it
        // belongs to the cell at own_col.
        zip.add_file("board", "[Board]\nn_pages=1\nn_cell_styles=1\n[CellStyle1]\nname=Plain\n"
                              "[Page1]\nn_rows=1\nn_cols=2\nn_cells=2\n" +
                                  string_printf(cell.c_str(), 1, own_col) + "picture=" + id + "\n" +
                                  string_printf(cell.c_str(), 2, 1 - own_col));
        zip.add_file("res/" + id, whole);
        ASSERT_EQ(load(scramble_board(zip.to_bytes().value())), BoardResult::OK);
        loaded->page_list.home_page()->cell_at(0, 1 - own_col)->picture = tea.picture();
        // Without its working copy, the whole picture is left in the file alone. The small one is
        // the only file under that id still at hand.
        ASSERT_TRUE(remove_path(loaded->media_folder->file(id)));
        ASSERT_EQ(loaded->save_to_file(file), BoardResult::OK);
        EXPECT_EQ(loaded->lost_media(), std::vector<LostMedium>{});

        ASSERT_EQ(reload(), BoardResult::OK);
        for (const int col : {0, 1}) {
            const auto& saved = loaded->page_list.home_page()->cell_at(0, col)->picture();
            // Both cells must have the large one, so the pasted cell gains from the board that it
            // came into.
            EXPECT_EQ(saved ? saved->source_size() : Size{}, (Size{400, 400})) << col;
        }
    }
}

// One image keeps the id of its full size wherever it is made smaller: for a cell, for a page's background, and in
// another board whose cell is pasted here or whose page is imported, whatever that board named it. Every place that
// names the id gets the largest of them, whichever is saved first, and a picture that only bears the id stays apart,
// even one of the same shape.
TEST_F(BoardFile, AnImageUnderOneIdIsSavedAtTheLargestSizeThatAnyOfItsPlacesHas) {
    ASSERT_TRUE(util_copy_file(plain_picture(0xFF0000, {800, 400}).media().file, scratch("photo.png")));
    // The columns of the home page's cells, and the backgrounds of its two pages.
    constexpr int HOME = -1, FOOD = -2;
    // The image has 800 by 400 pixels. A background may be up to 2000 wide, so it keeps them all,
    // while a cell's limit of 600 gives 600 by 300.
    const auto largest_at = [](int place) { return place < 0 ? Size{2000, 2000} : Size{600, 600}; };
    enum class Gone { NOTHING, OUR_COPY_AFTER_A_SAVE, THEIR_COPY };
    struct Case {
        const char* what;
        std::vector<int> ours;
        int theirs;
        const char* their_saved;
        Size theirs_another_image{}; // Their file holds a blue image of this size under the id.
        Gone gone = Gone::NOTHING;
        const char* our_saved = nullptr; // When ours are not the whole image.
        // Their name for it, which is no content id, as in a board that another program saved.
        const char* their_name = nullptr;
    };
    // These are written as the lambda saved below prints a picture: its size, its color and a note
    // where its id is no longer the one expected.
    const char* const whole = "800x400 FF0000FF";
    const char* const apart = "300x300 0000FFFF other id";
    const char* const our_cell = "600x300 FF0000FF";
    const char* const our_cell_apart = "600x300 FF0000FF other id";
    const char* const larger_apart = "800x400 0000FFFF other id";
    const char* const smaller_apart = "600x300 0000FFFF other id";
    // SQUARE differs in shape from the photo, WIDE is as large as the whole of it, and NARROWER is
    // the size that it has in a cell.
    constexpr Size SQUARE{300, 300}, WIDE{800, 400}, NARROWER{600, 300};
    using enum Gone;
    // In the second row ours are the background of Food at 800 by 400 and a cell at 600 by 300,
    // and the pasted cell has 600 by 300 too. One id names all three, so they come back at 800 by
    // 400. Rows with a size for their image put a blue one under that id, which must be saved
    // apart under another.
    const Case cases[] = {
        {"our cell, then a pasted one", {FOOD, 0}, 1, whole},
        {"a pasted cell, then ours", {FOOD, 1}, 0, whole},
        {"our background, then a pasted cell", {HOME}, 0, whole},
        {"a pasted cell, then our background", {FOOD}, 0, whole},
        {"our cell, then an imported background", {0}, FOOD, whole},
        {"our cell, then an imported background by name", {0}, FOOD, whole, {}, NOTHING, nullptr, "drawing"},
        {"an imported background by name, then our cell", {0}, HOME, whole, {}, NOTHING, nullptr, "drawing"},
        {"a pasted cell, then ours whose copy has gone", {FOOD, 1}, 0, whole, {}, OUR_COPY_AFTER_A_SAVE},
        {"a pasted cell whose copy has gone, then ours", {FOOD, 1}, 0, whole, {}, THEIR_COPY},
        {"ours, then another image under the id", {HOME, 0}, 1, apart, SQUARE},
        {"another image under the id, then ours", {FOOD, 1}, 0, apart, SQUARE},
        {"another image, then ours whose copy has gone", {FOOD, 1}, 0, apart, SQUARE, OUR_COPY_AFTER_A_SAVE},
        {"our cell, then a larger image of its shape", {0}, FOOD, larger_apart, WIDE, NOTHING, our_cell},
        {"a larger image of its shape, then our cell", {0}, HOME, larger_apart, WIDE, NOTHING, our_cell_apart},
        {"a smaller image, then ours whose copy went", {FOOD, 1}, 0, smaller_apart, NARROWER, OUR_COPY_AFTER_A_SAVE},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // A file left by the row before would be one more place to take the picture from.
        remove_path(file);
        const auto theirs = make_board();
        Picture their_picture = Picture::from_file(scratch("photo.png"), largest_at(row.theirs)).value();
        const std::string id = their_picture.id();
        if (row.theirs_another_image != Size{}) {
            // Overwrites the copy but keeps the id, so the file no longer is what its id says.
            ASSERT_TRUE(util_set_file_contents(
                their_picture.media().file,
                read_file(plain_picture(0x0000FF, row.theirs_another_image).media().file).value()));
        }
        // Stores the same bytes under a plain name and refers to them by that. The save has to
        // find out from the content that it is the same image.
        if (row.their_name) {
            ASSERT_TRUE(theirs->media_folder->store(row.their_name, read_file(their_picture.media().file).value()));
            their_picture = Picture({row.their_name, theirs->media_folder->file(row.their_name), theirs->media_folder});
        }
        // The fixture's page belonged to the board destroyed here, so the lambda below looks pages
        // up anew.
        board = make_board(1, 2);
        board->page_list.add_page("Food");
        // Gives the property that holds the picture, for a background or for a cell, and makes the
        // cell where there is none. It serves for filling the board and for reading the loaded
        // one.
        const auto place_of = [](Board& in, int place) -> Property<std::optional<Picture>>& {
            Page& page = *in.page_list.pages()[place == FOOD ? 1 : 0];
            return place < 0
                       ? page.bg_picture
                       : (page.cell_at(0, place) ? *page.cell_at(0, place) : fill_cell(page, 0, place, "cell")).picture;
        };
        for (const int place : row.ours)
            place_of(*board, place) = Picture::from_file(scratch("photo.png"), largest_at(place)).value();
        place_of(*board, row.theirs) = their_picture;
        if (row.gone == Gone::OUR_COPY_AFTER_A_SAVE) {
            // The first save puts the picture into the file, and with our copy removed the second
            // has to take it from there.
            ASSERT_EQ(board->save_to_file(file), BoardResult::OK);
            ASSERT_TRUE(remove_path(board->media_folder->file(id)));
        } else if (row.gone == Gone::THEIR_COPY) {
            ASSERT_TRUE(remove_path(their_picture.media().file));
        }

        ASSERT_EQ(board->save_to_file(file), BoardResult::OK);
        EXPECT_EQ(board->lost_media(), std::vector<LostMedium>{});
        // The save also has to leave the largest version in the board's own folder. Where ours are
        // expected back at 600 by 300, nothing larger of this image exists.
        EXPECT_EQ(Picture({id, board->media_folder->file(id), board->media_folder}).source_size(),
                  row.our_saved ? NARROWER : WIDE)
            << "The working copy.";
        ASSERT_EQ(reload(), BoardResult::OK);
        const auto saved = [&](int place) {
            const auto& picture = place_of(*loaded, place)();
            if (!picture)
                return std::string("none");
            const Size size = picture->source_size();
            return string_printf("%dx%d %s%s", size.width, size.height,
                                 pixel_at(picture->scale({4, 4}).image, 1, 1).c_str(),
                                 picture->id() == id ? "" : " other id");
        };
        for (const int place : row.ours)
            EXPECT_EQ(saved(place), row.our_saved ? row.our_saved : whole) << place;
        EXPECT_EQ(saved(row.theirs), row.their_saved);
    }
}

// Library ids are unique only within a library, so the installation is asked last.
TEST_F(BoardFile, ANameThatIsNoContentIdIsTakenFromThisBoardBeforeTheInstallationAndNeverFromAnotherBoard) {
    const auto own_picture = read_file(util_data_filename("symbols/answers.png"));
    ASSERT_TRUE(own_picture);
    // The page has no name, so the loss below is reported with an empty one. "answers" is also the
    // name of a picture that the installation has, while "drawing" is known to the board alone.
    const std::string keys = "[Board]\nn_pages=1\nn_cell_styles=1\n[CellStyle1]\nname=Plain\n"
                             "[Page1]\nn_rows=1\nn_cols=2\nn_cells=2\n"
                             "[Page1Cell1]\nrow=0\ncol=0\ntext=answers\npicture=answers\n"
                             "[Page1Cell2]\nrow=0\ncol=1\ntext=drawing\npicture=drawing\n";
    const auto board_with = [&](const std::string& own, const std::string& drawing) {
        ZipWriter zip;
        zip.add_file("board", keys);
        zip.add_file("res/answers", own);
        zip.add_file("res/drawing", drawing);
        return scramble_board(zip.to_bytes().value());
    };
    const std::string red = read_file(plain_picture(0xFF0000).media().file).value();
    const std::string blue = read_file(plain_picture(0x0000FF).media().file).value();
    ASSERT_EQ(load(board_with(blue, red)), BoardResult::OK);
    const auto remove_working_copies = [&] {
        for (const char* name : {"answers", "drawing"})
            ASSERT_TRUE(remove_path(loaded->media_folder->file(name)));
    };
    // Reads by name from a freshly opened board, and gives no value when the saved file has no
    // such entry.
    const auto saved_bytes = [&](const char* name) {
        Board saved;
        EXPECT_EQ(saved.load_from_file(file), BoardResult::OK);
        return read_file(saved.media_folder->file(name));
    };

    // The board's own file, as it was read.
    remove_working_copies();
    ASSERT_EQ(loaded->save_to_file(file), BoardResult::OK);
    EXPECT_EQ(saved_bytes("answers"), blue);
    EXPECT_EQ(saved_bytes("drawing"), red);
    EXPECT_EQ(loaded->lost_media(), std::vector<LostMedium>{});

    // Another board saved over it meanwhile.
    ASSERT_TRUE(util_set_file_contents(file, board_with(blue, blue)));
    remove_working_copies();
    ASSERT_EQ(loaded->save_to_file(file), BoardResult::OK);
    EXPECT_EQ(saved_bytes("answers"), own_picture);
    EXPECT_EQ(saved_bytes("drawing"), std::nullopt);
    EXPECT_EQ(loaded->lost_media(), std::vector{lost_picture("", GridArea{0, 1}, "drawing")});
    EXPECT_FALSE(file_exists(loaded->media_folder->file("drawing"))) << "Nor is its working copy made from it.";

    // What is on show.
    ASSERT_EQ(load(board_with(blue, red)), BoardResult::OK);
    // After this the pixels on show are the only source besides the installation. Blue in the
    // saved board shows that they were asked first.
    ASSERT_TRUE(loaded->page_list.home_page()->cell_at(0, 0)->picture()->scale({10, 10}).image);
    remove_working_copies();
    ASSERT_TRUE(remove_path(file));
    ASSERT_EQ(loaded->save_to_file(file), BoardResult::OK);
    EXPECT_EQ(loaded_color(0, 0), "0000FFFF");

    // A library's picture on show, as a cell shows it larger than its file, is the library's: it comes whole from the
    // library under its name, though another board was saved here with another picture of that name.
    const char* const tree = "koralu1F333";
    const Path library_file = util_resource_filename("symbols/koralu") / LIBRARY_IMAGES / tree;
    // Makes the open board's folder the current one before the symbol is made, as other boards
    // have been opened since.
    MediaFolder::set_current(loaded->media_folder);
    Cell& cell = *loaded->page_list.home_page()->cell_at(0, 1);
    cell.picture = Picture::from_symbol_file(library_file);
    ASSERT_TRUE(cell.picture() && cell.picture()->scale({504, 504}).image);
    ASSERT_TRUE(remove_path(cell.picture()->media().file));
    ZipWriter another;
    another.add_file("board", keys);
    // The file to be replaced has a blue picture under the very name of the library's, which must
    // not be taken for it.
    another.add_file(std::string("res/") + tree, blue);
    ASSERT_TRUE(util_set_file_contents(file, scramble_board(another.to_bytes().value())));
    ASSERT_EQ(loaded->save_to_file(file), BoardResult::OK);
    EXPECT_EQ(loaded->lost_media(), std::vector<LostMedium>{});
    const auto saved = saved_bytes(tree);
    // The library's file is stored scrambled, and scrambling it once more gives the plain image.
    // Its content id must be that of the saved picture, which neither the enlarged pixels nor the
    // blue picture would have.
    EXPECT_EQ(saved ? content_id(*saved) : "none", content_id(scramble_symbol(read_file(library_file).value())));
}

TEST_F(BoardFile, ALostPictureOfACellOutsideTheGridIsNamedByItsOwnPlace) {
    // The grid has two rows and two columns, so row 5 and column 7 are far outside. The picture
    // names the entry "res/a" that board_bytes() puts in.
    ASSERT_EQ(load(with("row=1\ncol=1\n", "row=5\ncol=7\npicture=a\n")), BoardResult::OK);
    ASSERT_TRUE(remove_path(loaded->media_folder->file("a")) && remove_path(file));
    ASSERT_EQ(loaded->save_to_file(file), BoardResult::OK);
    // The place is given as the file had it, with the flag for outside the grid, and not as the
    // place where the cell might be put.
    EXPECT_EQ(loaded->lost_media(), (std::vector<LostMedium>{{"", GridArea{5, 7}, "old", true, true, false}}));
}

TEST_F(BoardFile, PicturesThatShareAnIdStayApartAndOutliveTheirBoard) {
    // Makes a library folder with one scrambled image called 42, so that symbols from different
    // libraries share their id.
    const auto symbol = [](const char* library, unsigned color) {
        const Path path = scratch(library) / "42";
        make_folder(path.parent_path());
        EXPECT_TRUE(util_set_file_contents(path, scramble_symbol(*read_file(plain_picture(color).media().file))));
        return Picture::from_symbol_file(path);
    };
    page.cell_at(0, 0)->picture = symbol("first", 0xFF0000);
    page.cell_at(0, 1)->picture = symbol("second", 0x00FF00);
    {
        // This board is destroyed at the end of the block. The picture made while it existed is
        // kept by a cell of the first board and must still have its file when that is saved.
        const auto other_board = make_board();
        page.cell_at(0, 2)->picture = symbol("third", 0x0000FF);
    }
    ASSERT_EQ(board->save_to_file(file), BoardResult::OK);
    ASSERT_EQ(reload(), BoardResult::OK);
    EXPECT_EQ(loaded_color(0, 0) + loaded_color(0, 1) + loaded_color(0, 2), "FF0000FF00FF00FF0000FFFF");

    // With the first one's working copy gone, its name is still its own: it is found again in the board's file.
    MediaFolder::set_current(board->media_folder);
    // The name 42 now has no file in the folder, so it looks free. Were the fourth symbol given
    // it, the first cell would show yellow instead of red.
    ASSERT_TRUE(remove_path(board->media_folder->file("42")));
    page.cell_at(1, 0)->picture = symbol("fourth", 0xFFFF00);
    ASSERT_EQ(board->save_to_file(file), BoardResult::OK);
    ASSERT_EQ(reload(), BoardResult::OK);
    EXPECT_EQ(loaded_color(0, 0) + loaded_color(1, 0), "FF0000FFFFFF00FF");
}

TEST_F(BoardFile, PrivateMessagesAreNotSavedWithIt) {
    Cell& cell = fill_cell(page, 0, 0, "");
    // With this content in the cell, its picture may not be named in the keys either, since a
    // picture can tell as much as the text.
    cell.text_content = Registry<TextContent>::create("TextContentNotes");
    cell.picture = plain_picture(0x123456);
    EXPECT_EQ(keys_of(*board).find(cell.picture()->id()), std::string::npos);
}

TEST_F(BoardFile, ASmallerScalingNeverReplacesALargerOne) {
    ASSERT_TRUE(util_copy_file(plain_picture(0xFF0000, {400, 200}).media().file, scratch("photo.png")));
    const auto editing = make_board();
    // The shape is kept: 400 by 200 within 100 by 100 becomes 100 by 50. Asked for 300 the stored
    // copy grows, and when 100 is asked for again the larger one stays, as another cell may need
    // it.
    EXPECT_EQ(Picture::from_file(scratch("photo.png"), {100, 100})->source_size(), (Size{100, 50}));
    EXPECT_EQ(Picture::from_file(scratch("photo.png"), {300, 300})->source_size(), (Size{300, 150}));
    EXPECT_EQ(Picture::from_file(scratch("photo.png"), {100, 100})->source_size(), (Size{300, 150}));
    EXPECT_FALSE(Picture::from_file(scratch("missing.png"), {100, 100}));
}

TEST_F(BoardFile, EveryShapeAndTextPositionComesBackAndIsDrawn) {
    const auto shapes = enum_rows<CellStyleShape>();
    const auto anchors = enum_rows<UtilAnchor>();
    const auto sheet_board = make_board(std::ssize(shapes), std::ssize(anchors));
    Page& sheet_page = *sheet_board->page_list.home_page();
    const Picture red = plain_picture(0xFF0000, {200, 200});
    for (int row = 0; row < std::ssize(shapes); ++row)
        for (int col = 0; col < std::ssize(anchors); ++col) {
            Cell& cell = fill_cell(sheet_page, row, col, "Ab");
            // Without a copy of its own, each cell would change the style that the others use, and
            // the last shape and position would win.
            cell.use_custom_style(copy_of(*cell.style(), false));
            CellStyle& style = *cell.style();
            style.shape = shapes[row].value;
            style.text_pos = anchors[col].value;
            // White ground, blue text and a red picture, so that the color of a pixel tells which
            // part was drawn there.
            style.bg_color = Color::rgb(0xFFFFFF);
            style.text_color = Color::rgb(0x0000FF);
            style.text_font_size = 40;
            style.roundness = 0.3;
            cell.picture = red;
        }
    ASSERT_EQ(sheet_board->save_to_file(file), BoardResult::OK);
    ASSERT_EQ(reload(), BoardResult::OK);

    constexpr int SIDE = 150;
    const Image sheet = make_image({SIDE * int(std::ssize(anchors)), SIDE * int(std::ssize(shapes))});
    const Canvas on_sheet = Cairo::Context::create(sheet);
    for (int row = 0; row < std::ssize(shapes); ++row)
        for (int col = 0; col < std::ssize(anchors); ++col) {
            SCOPED_TRACE(std::string(shapes[row].code) + " " + anchors[col].code);
            const Image image = make_image({SIDE, SIDE});
            CellLayout::allocate(*loaded->page_list.home_page()->cell_at(row, col), {SIDE, SIDE}, 0.5)
                .draw(Cairo::Context::create(image));
            // Looks for a pixel of exactly this color. Blended edges do not count, so the text and
            // the picture need at least one full pixel each.
            const auto has = [&](const std::string& color) {
                for (int y = 0; y < SIDE; ++y)
                    for (int x = 0; x < SIDE; ++x)
                        if (pixel_at(image, x, y) == color)
                            return true;
                return false;
            };
            // Text is drawn for each position but HIDE, while the picture must show in all of
            // them.
            EXPECT_EQ(has("0000FFFF"), anchors[col].value != UtilAnchor::HIDE);
            EXPECT_TRUE(has("FF0000FF"));
            const bool rounded =
                shapes[row].value == CellStyleShape::CIRCLE || shapes[row].value == CellStyleShape::ROUND_RECT;
            // A pixel close to the lower left corner. A circle or a rounded rectangle leaves it
            // transparent, and the other shapes paint it.
            EXPECT_EQ(pixel_at(image, 1, SIDE - 2) == "00000000", rounded);
            on_sheet->set_source(image, col * SIDE, row * SIDE);
            on_sheet->paint();
        }
    // Without the variable nothing is written, and the checks above are the whole test. With it,
    // the sheet lets a person look at the shapes, one per row, and the text positions, one per
    // column.
    if (const char* folder = g_getenv("KORALU_SCREENSHOTS"))
        sheet->write_to_png(Path(folder) / "shapes-and-text-positions.png");
}

} // namespace
} // namespace test
} // namespace koralu
