/*
 * Checks the sizes and pixels of pages drawn without a window. Layouts are computed for a given
 * area and compared as rectangles; cells and thumbnails are drawn into images whose pixels are
 * then read. The last test runs the thumbnail job, which delivers its pictures through the main
 * loop.
 */
#include "model/cell-layout.h"
#include "support/main-loop.h"
#include "support/pixels.h"
#include "view/access-rig.h"
#include "view/page-export.h"
#include "view/page-layout.h"
#include "view/thumbnail-job.h"

#include <gtest/gtest.h>

namespace koralu::test {
namespace {

TEST(PageLayout, LetterboxesToTheRatioOfTheStyleOrThePicture) {
    const auto board = make_board();
    Page& page = *board->page_list.home_page();
    PageStyle& style = *page.style();
    page.bg_picture = plain_picture(0xFF0000, {10, 20});
    style.aspect_ratio = PageStyleAspectRatio::CUSTOM;
    // In an area of 1000 by 500, ratio 1 gives 500 by 500, centred at x = (1000 - 500) / 2 = 250,
    // and ratio 4 gives a height of 1000 / 4 = 250 at y = 125. The picture of 10 by 20 has ratio
    // 0.5, hence 250 by 500 at x = 375; it wins over the custom ratio when both are asked for.
    const struct {
        bool keep, adjust, fills;
        double ratio;
        Rect page;
    } cases[] = {
        {false, false, false, 1, {0, 0, 1000, 500}}, {true, false, true, 1, {250, 0, 500, 500}},
        {true, false, true, 4, {0, 125, 1000, 250}}, {true, true, true, 4, {375, 0, 250, 500}},
        {false, true, false, 4, {375, 0, 250, 500}}, {false, true, true, 4, {0, 0, 1000, 500}},
    };
    for (const auto& test : cases) {
        style.keep_aspect_ratio = test.keep;
        style.adjust_to_bg_picture = test.adjust;
        style.bg_picture_fills = test.fills;
        style.custom_aspect_ratio = test.ratio;
        EXPECT_EQ(PageLayout(page, {1000, 500}, 1680, {}).page, test.page) << &test - cases;
    }
}

TEST(PageLayout, PutsTheGridBelowTheBarIfThereIsOne) {
    const auto board = make_board(2, 4);
    const Page& page = *board->page_list.home_page();
    // Across, 840 = 5 + 4 * 200 + 3 * 10 + 5, so two columns with the gap between them are 410
    // wide. Down, the bar takes 70 of the 500, which leaves (500 - 70 - 20) / 2 = 205 for a row
    // and puts the second at 290. In direct mode there is no bar, and a row gets 240.
    EXPECT_EQ(PageLayout(page, {840, 500}, 1680, {}).box({1, 1, 1, 2}), (Rect{215, 290, 410, 205}));
    EXPECT_EQ(PageLayout(page, {840, 500}, 1680, PreferencesCommMode::DIRECT).box({}), (Rect{5, 5, 200, 240}));
}

// A board from elsewhere keeps its sizes, and is drawn as the largest that the style editor offers.
TEST(Painter, DrawsSizesBeyondTheStyleEditorAsItsLargest) {
    const auto board = make_board(2, 2);
    Page& page = *board->page_list.home_page();
    Cell& cell = fill_cell(page, 0, 0, "tea");
    PageStyle& page_style = *page.style();
    CellStyle& style = *cell.style();
    // The cell's pixels show the outline and the font, and the box shows the border, the spacing
    // and the bar, so the pair covers each size that is varied. Cairo needs the flush before its
    // pixels are read directly.
    const auto drawn = [&] {
        const Image image = make_image({300, 200});
        CellLayout::allocate(cell, {300, 200}, 1).draw(Cairo::Context::create(image));
        image->flush();
        return std::pair(std::string(reinterpret_cast<const char*>(image->get_data()), image->get_stride() * 200),
                         PageLayout(page, {1680, 945}, 1680, {}).box({1, 1}));
    };
    const auto with = [&](int spacing, int bar, int outline, int font) {
        page_style.border = page_style.row_spacing = page_style.col_spacing = spacing;
        page_style.bar_height = bar;
        style.outline_thickness = outline;
        style.text_font_size = font;
        return drawn();
    };
    const auto largest = with(40, 200, 20, 200);
    EXPECT_TRUE(with(9000, 9000, 9000, 9000) == largest);
    EXPECT_EQ(style.text_font_size(), 9000);
    EXPECT_FALSE(with(39, 199, 19, 199) == largest);
}

TEST(Painter, BearsAnAreaWithNoRoom) {
    const auto board = make_board();
    const auto page = add_page(*board, {"ab", "c."});
    page->style()->border = 5000;
    for (const Size size : {Size{0, 0}, {2, 1}, {300, 300}}) {
        const PageLayout layout(*page, size, 1680, {});
        EXPECT_TRUE(create_thumb(*page, layout));
        EXPECT_TRUE((GridArea{0, 0, 2, 2}).overlaps(layout.place_near({50, 50})));
    }
}

TEST(Painter, NeverReusesTheShadowsOfAnotherShape) {
    const auto board = make_board();
    const auto page = add_page(*board, {"a"});
    const PageLayout layout(*page, {840, 420}, 1680, {});
    const auto corner = [&] {
        return pixel_at(image_from_pixbuf(create_thumb(*page, layout)), layout.grid_left + 5, layout.grid_top + 50);
    };
    // Drawn just for its effect: the shadow of the first shape now exists and could be wrongly
    // reused for the circle.
    corner();
    page->cell_at(0, 0)->style()->shape = CellStyleShape::CIRCLE;
    EXPECT_EQ(corner(), page->style()->bg_color().to_hex());
}

// Every letter here stands between the baseline and the height of an x, so that the height of a word's ink is its size.
TEST(Painter, DrawsTheWordsOfARowOfPredictionsAtOneSize) {
    const auto board = make_board(3, 3);
    Page& page = *board->page_list.home_page();
    const std::vector<std::vector<std::string>> rows{
        {"uno", "mare", "ancoraunacosanuova"},
        {"uno"},
        {"uno", "ancoraunacosanuovaeancoraunacosanuova"},
    };
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < std::ssize(rows[row]); ++col) {
            Cell& cell = fill_cell(page, row, col, "");
            cell.text_content = Registry<TextContent>::create("TextContentTextPredict");
            cell.text = rows[row][col];
        }
    CellStyle& style = *page.cell_at(0, 0)->style();
    style.bg_color = Color::rgb(0xFFFFFF);
    style.text_color = Color::rgb(0x0000FF);
    style.text_font_size = 100;
    style.text_pos = UtilAnchor::MIDDLE_CENTER;

    const PageLayout layout(page, {840, 473}, 1680, {});
    const Image image = image_from_pixbuf(create_thumb(page, layout));
    // Counts pure blue pixels, so the smoothed edges of letters are left out. The cell must
    // contain such ink, or top stays at INT_MAX and the result is meaningless.
    const auto height_of = [&](int row, int col) {
        const Rect box = layout.box({row, col});
        int top = INT_MAX, bottom = 0;
        for (int y = box.y; y < box.y + box.height; ++y)
            for (int x = box.x; x < box.x + box.width; ++x)
                if (pixel_at(image, x, y) == "0000FFFF")
                    top = std::min(top, y), bottom = std::max(bottom, y + 1);
        return bottom - top;
    };
    const int alone = height_of(1, 0);
    EXPECT_NEAR(height_of(0, 0), height_of(0, 2), 1);
    EXPECT_NEAR(height_of(0, 1), height_of(0, 2), 1);
    EXPECT_LT(height_of(0, 0), alone * 9 / 10) << "the longest word sets the size of its row, and of no other";
    // The 37 letters in this row would need less than half the size. The row stops at half, which
    // the short word keeps, and the long word alone shrinks further, to below three quarters of
    // that.
    EXPECT_NEAR(height_of(2, 0), alone / 2, 2) << "no row goes below half for one word";
    EXPECT_LT(height_of(2, 1), height_of(2, 0) * 3 / 4);
}

TEST(ThumbnailJob, EndsWithPicturesAndSkipsADeletedPage) {
    const auto board = make_board(1, 1);
    fill_cell(*board->page_list.home_page(), 0, 0, "").picture = plain_picture(0xFF0000);
    const int doomed = add_page(*board, {"a"})->index;

    ThumbnailJob job;
    std::vector<bool> red;
    job.thumb_ready.connect([&](const Page& page, const Pixbuf& thumb) {
        EXPECT_EQ(page.name(), "Home");
        red.push_back(pixel_at(image_from_pixbuf(thumb), 96, 60) == "FF0000FF");
        board->page_list.remove_page(doomed);
    });
    job.start(*board, Preferences(), {192, 108});
    // Starting the job delivers nothing by itself; the thumbnails come when the loop runs. The
    // home page then comes twice, first without its picture and then with it, and the page removed
    // in between must not come at all.
    EXPECT_TRUE(red.empty());
    run_pending();
    EXPECT_EQ(red, (std::vector{false, true}));
}

} // namespace
} // namespace koralu::test
