/*
 * Loads, saves and adapts board styles, then draws single cells into images and measures the
 * pixels. The drawing tests change one cell and its style, lay the cell out with CellLayout, and
 * find caption and picture again by their pure colours, blue and red. A fixed text often serves as
 * the yardstick for a live one, which may be drawn smaller or broken into lines. Settings of the
 * cell and its style carry over from one drawing to the next within a test.
 */
#include "base/paths.h"
#include "draw/fonts.h"
#include "model/cell-layout.h"
#include "support/fake-classes.h"
#include "support/pixels.h"

#include <gtest/gtest.h>

namespace koralu::test {
namespace {

TEST(Presets, EachHasItsFontsAndAStyleForEveryKindOfCell) {
    // The styles of the user are listed along with the presets, so this count needs a
    // configuration folder without any.
    ASSERT_EQ(BoardStyle::available_styles().size(), 8u);
    for (const StyleFile& preset : BoardStyle::available_styles()) {
        SCOPED_TRACE(preset.filename);
        BoardStyle style;
        ASSERT_TRUE(style.load(preset));
        const CellStyleList& list = style.cell_style_list;
        EXPECT_TRUE(list.default_style()->locked && list.default_style()->command_type() == "CmdSay");
        for (const char* command :
             {"CmdType", "CmdJump", "CmdJumpBack", "CmdJumpHome", "CmdReadBar", "CmdClearBar", "CmdBackspaceBar"})
            EXPECT_TRUE(list.style_from_command_type(command)) << command;

        // The same style is adapted twice, so the Russian pass starts from fonts already adapted
        // to English. Only that pass demands a family marked as russian.
        for (const I18nLang language : {I18nLang::EN, I18nLang::RU}) {
            style.adapt_to_language(language);
            for (const auto& one : list.cell_styles()) {
                const FontsFontFamily* family = fonts_find_family(one->text_font_family());
                EXPECT_TRUE(family && family->find_style(one->text_font_style()) &&
                            (language == I18nLang::EN || family->russian));
            }
        }
    }
}

TEST(StyleFiles, AnOldOneGainsTheLaterKindsFromItsOwnStyles) {
    CellStyleList list;
    // The three styles in the file have no names, hence the three leading commas below; the six
    // later kinds are appended after them. The only size given is 41, for CmdType, and 20 is its
    // half in whole numbers, so Prediction does not take that size over unchanged.
    ASSERT_EQ(list.load_from_file(*KeyFile::parse("[Board]\nn_cell_styles=3\n[CellStyle1]\ncommand_type=CmdPlayMusic\n"
                                                  "[CellStyle2]\ncommand_type=CmdType\ntext_font_size=41\n"
                                                  "[CellStyle3]\ntext_content_type=TextContentNotes\n")),
              BoardResult::OK);
    std::string added;
    for (const auto& style : list.cell_styles())
        added += style->name() + ",";
    EXPECT_EQ(added, ",,,Music,Prediction,Note action,Apps,Answers,Answer action,");
    EXPECT_EQ(list.style_from_name("Prediction")->text_font_size, 20);
}

TEST(StyleFiles, TheUsersAreSavedListedAndDeletedUnderPlainNamesOnly) {
    BoardStyle style;
    style.set_defaults();
    style.page_n_cols = 9;
    // A name with a path in it is refused, as it would lead out of the folder of styles.
    EXPECT_FALSE(style.save_user_style("../settings"));
    ASSERT_TRUE(style.save_user_style("Mine"));
    // What a crash in the middle of saving one leaves.
    ASSERT_TRUE(util_set_file_contents(util_config_filename("styles") / ".koralu-Zq81xA", "half"));
    // Eight presets and Mine make nine, so the half-written file is not listed. Mine comes last,
    // which is why back() finds it below.
    EXPECT_EQ(BoardStyle::available_styles().size(), 9u);

    BoardStyle loaded;
    ASSERT_TRUE(loaded.load(BoardStyle::available_styles().back()));
    EXPECT_EQ(loaded.page_n_cols, 9);
    EXPECT_FALSE(BoardStyle::delete_style({".."}));
    EXPECT_TRUE(BoardStyle::delete_style({"Mine"}));
    EXPECT_FALSE(loaded.load({"Mine"}));
}

// Draws one cell with blue text on white, so that ink can be told from background by exact colour.
// Antialiased pixels are blends and do not match, which makes measured boxes slightly tighter than
// the drawn shapes. The board is declared before cell and style, which refer into it, and the
// constructor body runs once all three are set.
struct CellDrawing : testing::Test {
    CellDrawing() {
        style.bg_color = Color::rgb(0xFFFFFF);
        style.outline_thickness = 4;
        style.text_color = Color::rgb(0x0000FF);
    }

    Image draw(Size size = {200, 200}, double scale = 1) const {
        const Image image = make_image(size);
        CellLayout::allocate(cell, size, scale).draw(Cairo::Context::create(image));
        return image;
    }

    // The box around the pixels of one colour.
    static Rect extent_of(const Image& image, const std::string& color) {
        // The right and bottom edges are exclusive: a single pixel at (3, 5) gives left 3, right 4
        // and a width of 1. Any match makes right at least 1, so 0 means that the colour was not
        // found, and the box is then empty.
        int left = INT_MAX, top = INT_MAX, right = 0, bottom = 0;
        for (int y = 0; y < image->get_height(); ++y)
            for (int x = 0; x < image->get_width(); ++x)
                if (pixel_at(image, x, y) == color)
                    left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1), bottom = y + 1;
        return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
    }

    static int count_of(const Image& image, const std::string& color) {
        int pixels = 0;
        for (int y = 0; y < image->get_height(); ++y)
            for (int x = 0; x < image->get_width(); ++x)
                pixels += pixel_at(image, x, y) == color;
        return pixels;
    }

    // The bands of rows in which that colour shows, one for each line of text without ascenders or descenders.
    static int lines_of(const Image& image, const std::string& color) {
        int bands = 0;
        // A band is counted where an inked row follows a blank one, so before has to outlive each
        // row. Two lines of text count as two only if at least one blank row lies between them.
        for (bool before = false; int y : std::views::iota(0, image->get_height())) {
            bool inked = false;
            for (int x = 0; x < image->get_width() && !inked; ++x)
                inked = pixel_at(image, x, y) == color;
            bands += inked && !before;
            before = inked;
        }
        return bands;
    }

    std::unique_ptr<Board> board = make_board();
    Cell& cell = fill_cell(*board->page_list.home_page(), 0, 0, "H");
    CellStyle& style = *cell.style();
};

TEST_F(CellDrawing, TheCaptionSitsAtItsAnchorClearOfThePicture) {
    cell.picture = plain_picture(0xFF0000);
    for (int anchor = 0; anchor < 9; ++anchor) {
        style.text_pos = UtilAnchor{anchor};
        const Image image = draw();
        const Rect text = extent_of(image, "0000FFFF"), picture = extent_of(image, "FF0000FF");
        // The image is split into three rows and three columns of about 67 pixels, and the centre
        // of the text picks one. For anchor 5, a centre at (170, 100) gives 100 / 67 * 3 + 170 /
        // 67 = 3 + 2. The division has to come before the multiplication to round down to a whole
        // row.
        EXPECT_EQ((text.y + text.height / 2) / 67 * 3 + (text.x + text.width / 2) / 67, anchor);
        const bool apart = text.y >= picture.y + picture.height || picture.y >= text.y + text.height;
        EXPECT_EQ(apart, !util_anchor_is_middle(style.text_pos)) << anchor;
    }
}

TEST_F(CellDrawing, ALineKeptAtTheBottomLeavesATopCaptionsPictureAtTheTop) {
    cell.picture = plain_picture(0xFF0000);
    style.text_pos = UtilAnchor::TOP_CENTER;
    for (const bool at_bottom : {false, true}) {
        const Image image = make_image({200, 200});
        CellLayout::allocate(cell, {200, 200}, 1, 40).draw(Cairo::Context::create(image), 1, at_bottom);
        const Rect text = extent_of(image, "0000FFFF"), picture = extent_of(image, "FF0000FF");
        // The picture starts inside the outline and its own margin. Kept at the bottom, the
        // caption no longer takes room above it, so the picture moves up to exactly this distance
        // although the anchor is still at the top.
        const int margin = style.outline_thickness + style.picture_margin;
        if (at_bottom) {
            EXPECT_EQ(picture.y, margin);
            EXPECT_GE(text.y, picture.y + picture.height);
            EXPECT_LE(text.y + text.height, 200 - style.outline_thickness);
        } else {
            EXPECT_GE(picture.y, text.y + text.height);
        }
    }
}

TEST_F(CellDrawing, WrappedTextKeepsItsProportionsAtAnyScale) {
    style.text_pos = UtilAnchor::TOP_LEFT_MULTI_LINE;
    style.text_font_size = 100;
    cell.text = "H\nH\nH";
    // Three lines are measured from the top of the first to the bottom of the last, so the gaps
    // between lines have to scale as well as the letters. The tolerance leaves room for rounding
    // to whole pixels.
    const int full = extent_of(draw({400, 500}), "0000FFFF").height;
    EXPECT_NEAR(extent_of(draw({200, 250}, 0.5), "0000FFFF").height, full / 2, 6);
}

TEST_F(CellDrawing, ALiveTextWiderThanItsCellIsDrawnSmallerAndWhole) {
    style.text_font_size = 50;
    const Size size{150, 160};
    struct Case {
        const char* content;
        UtilAnchor anchor;
        const char* text;
    };
    for (const auto& [content, anchor, text] :
         {Case{"TextContentTextPredict", UtilAnchor::MIDDLE_CENTER, "unfortunate"},
          Case{"TextContentTextPredict", UtilAnchor::MIDDLE_LEFT, "+fortunately"},
          Case{"TextContentNotes", UtilAnchor::BOTTOM_CENTER, "государства"},
          Case{"TextContentAnswers", UtilAnchor::TOP_RIGHT, "unibertsitatea"},
          Case{"TextContentNotes", UtilAnchor::TOP_LEFT_MULTI_LINE, "bihar unibertsitatea"}}) {
        SCOPED_TRACE(text);
        style.text_pos = anchor;
        // Antialiased edges may stray a little.
        const int margin = style.outline_thickness +
                           (anchor == UtilAnchor::TOP_LEFT_MULTI_LINE ? style.text_border : style.text_margin) - 2;
        // Only the sides are checked here. An empty box starts at x = 0, so text that does not
        // show at all fails as well while the margin is above zero.
        const auto whole = [&](const Rect& ink) { return ink.x >= margin && ink.x + ink.width <= size.width - margin; };

        cell.set_fixed_text(text);
        // Each round first goes back to a fixed text, which proves that the words are too wide at
        // size 50. Without that, the live text could pass without having been made smaller.
        EXPECT_FALSE(whole(extent_of(draw(size), "0000FFFF"))) << "a fixed text keeps the carer's size";
        cell.text_content = Registry<TextContent>::create(content);
        cell.text = text;
        const Rect ink = extent_of(draw(size), "0000FFFF");
        EXPECT_TRUE(whole(ink));
        EXPECT_GT(ink.width, size.width / 2) << "no smaller than it needs to be";
    }

    // Lines that would run below the cell, where they are cut off.
    style.text_pos = UtilAnchor::TOP_LEFT_MULTI_LINE;
    const Size narrow{150, 320};
    const std::string lines = "a\nc\ne\nm\nn\no";
    cell.set_fixed_text(lines);
    // Each of these letters stands alone on its line and has neither ascender nor descender, so
    // lines_of gives one band for each line that shows. The fixed text loses at least one of the
    // six; the live text has to shrink until all fit the height.
    EXPECT_LT(lines_of(draw(narrow), "0000FFFF"), 6);
    cell.text_content = Registry<TextContent>::create("TextContentNotes");
    cell.text = lines;
    const Image tall = draw(narrow);
    EXPECT_EQ(lines_of(tall, "0000FFFF"), 6);
    const Rect ink = extent_of(tall, "0000FFFF");
    EXPECT_LE(ink.y + ink.height, narrow.height - style.outline_thickness - style.text_border + 2);
    EXPECT_GT(ink.height, narrow.height * 2 / 3) << "no smaller than it needs to be";

    style.text_pos = UtilAnchor::MIDDLE_CENTER;
    cell.set_fixed_text("for");
    const Image fixed = draw(size);
    cell.text_content = Registry<TextContent>::create("TextContentTextPredict");
    cell.text = "for";
    EXPECT_EQ(plainly_changed(fixed, draw(size)), 0) << "a word that fits keeps the carer's size";
}

// A fixed text keeps the carer's size, so the layout tells where it runs past the cell: beyond its sides, into a
// rounded corner, or below its last line.
TEST_F(CellDrawing, TellsWhetherTheCaptionShowsWhole) {
    style.text_font_size = 50;
    cell.set_fixed_text("HHHH");
    style.shape = CellStyleShape::RECT;
    const Image wide = draw({400, 200});
    const Rect ink = extent_of(wide, "0000FFFF");
    // Room for the ink, a little more than it needs, since antialiased edges stray beyond what is drawn in full.
    const int fits = ink.width + 2 * style.outline_thickness + 12;
    // The outlines take 8 pixels of the width and 12 are spare, so fits - 10 leaves only 2 beyond
    // the ink. With rounded corners the same width still does for a caption in the middle, where
    // the sides are straight, but not at the top or bottom, where the corners cut in. There it
    // takes 160 more, 80 on each side.
    const struct {
        CellStyleShape shape;
        UtilAnchor anchor;
        int width;
        bool whole;
    } cases[] = {
        {CellStyleShape::RECT, UtilAnchor::MIDDLE_CENTER, fits, true},
        {CellStyleShape::RECT, UtilAnchor::BOTTOM_CENTER, fits, true},
        {CellStyleShape::RECT, UtilAnchor::MIDDLE_CENTER, fits - 10, false},
        {CellStyleShape::ROUND_RECT, UtilAnchor::MIDDLE_CENTER, fits, true},
        {CellStyleShape::ROUND_RECT, UtilAnchor::BOTTOM_CENTER, fits, false},
        {CellStyleShape::ROUND_RECT, UtilAnchor::TOP_CENTER, fits, false},
        {CellStyleShape::ROUND_RECT, UtilAnchor::BOTTOM_CENTER, fits + 160, true},
        {CellStyleShape::CIRCLE, UtilAnchor::BOTTOM_CENTER, fits, false},
    };
    style.roundness = 1;
    for (const auto& [shape, anchor, width, whole] : cases) {
        SCOPED_TRACE(testing::Message() << "width " << width << ", shape " << enum_code(shape) << ", anchor "
                                        << static_cast<int>(anchor));
        style.shape = shape;
        style.text_pos = anchor;
        const Size size{width, 300};
        EXPECT_EQ(CellLayout(cell, size, 1).shows_caption_whole(), whole);
        // As drawn, a caption that shows whole has all the ink that it has in a wide cell.
        EXPECT_EQ(count_of(draw(size), "0000FFFF") == count_of(wide, "0000FFFF"), whole);
    }

    style.shape = CellStyleShape::RECT;
    style.text_pos = UtilAnchor::TOP_LEFT_MULTI_LINE;
    cell.set_fixed_text("a\nc\ne\nm\nn\no");
    EXPECT_FALSE(CellLayout(cell, {150, 320}, 1).shows_caption_whole()) << "its last lines run below the cell";
    EXPECT_TRUE(CellLayout(cell, {150, 640}, 1).shows_caption_whole());
    cell.set_fixed_text("");
    EXPECT_TRUE(CellLayout(cell, {1, 1}, 1).shows_caption_whole());
}

TEST_F(CellDrawing, APredictionOfSeveralWordsTakesTwoLinesBeforeItIsDrawnSmaller) {
    style.text_font_size = 50;
    const Size size{220, 200};
    // Setting the fixed text first undoes the live content of an earlier call, so the calls can
    // come in any order. The cell keeps the state of the last one.
    const auto ink_of = [&](const std::string& text, bool predicted) {
        cell.set_fixed_text(text);
        if (predicted) {
            cell.text_content = Registry<TextContent>::create("TextContentTextPredict");
            cell.text = text;
        }
        return extent_of(draw(size), "0000FFFF");
    };
    for (const UtilAnchor anchor : {UtilAnchor::MIDDLE_CENTER, UtilAnchor::BOTTOM_LEFT, UtilAnchor::TOP_RIGHT}) {
        style.text_pos = anchor;
        // The break is expected after the second word, so the fixed first line gives the width
        // that the whole prediction should have at full size. A prediction merely made smaller
        // would fail the height check, which asks for more than one and a half lines.
        const Rect first_line = ink_of("ti voglio", false), two_lines = ink_of("ti voglio bene", true);
        EXPECT_NEAR(two_lines.width, first_line.width, 2) << "at the carer's size";
        EXPECT_GT(two_lines.height, first_line.height * 3 / 2);
        EXPECT_TRUE(two_lines.y > 0 && two_lines.y + two_lines.height < size.height);
    }
    style.text_pos = UtilAnchor::MIDDLE_CENTER;
    const Rect one_line = ink_of("aiguardents", true);
    // Two lines would be about twice as high as one, so a limit of five quarters tells a word that
    // was made smaller from one that was broken.
    EXPECT_LT(one_line.height, ink_of("aiguardents", false).height * 5 / 4) << "a single word keeps to one line";

    cell.picture = plain_picture(0xFF0000);
    style.text_pos = UtilAnchor::BOTTOM_CENTER;
    const Image beside = draw(size);
    const Rect caption = extent_of(beside, "0000FFFF"), picture = extent_of(beside, "FF0000FF");
    EXPECT_GE(caption.y, picture.y + picture.height) << "beside a picture it keeps to its line";
}

TEST_F(CellDrawing, BearsAnySizeAndAnyPicture) {
    // The stored file is not an image, so reading it as a picture has to fail without an
    // exception. The other picture is 5000 times as wide as it is high, and the sizes include a
    // negative width and a height of zero, which also makes the scale zero.
    ASSERT_TRUE(board->media_folder->store("broken", "no picture"));
    const Picture broken({"broken", board->media_folder->file("broken"), board->media_folder});
    for (const Picture& picture : {broken, plain_picture(0xFF0000, {5000, 1})})
        for (const auto& shape : enum_rows<CellStyleShape>())
            for (const auto& adjust : enum_rows<CellStyleAdjust>())
                for (const Size size : {Size{-5, 0}, Size{3, 300}}) {
                    cell.picture = picture;
                    style.shape = shape.value;
                    style.adjust_picture(adjust.value);
                    EXPECT_NO_THROW(draw(size, size.height / 100.0));
                }
    // Failing to read a picture must not cost the user the file.
    EXPECT_TRUE(file_exists(broken.media().file));
}

} // namespace
} // namespace koralu::test
