/*
 * Drives the page view in a real window with X pointer and key events, a fake gaze tracker and a
 * manual clock, and checks the cells chosen, the edits recorded and the pixels drawn. The fixture
 * starts in edit mode on a page of three rows, and tests that choose cells mostly switch to play
 * first. Screenshots after partial redraws are compared with a full redraw, to find leftovers.
 */
#include "support/pixels.h"
#include "support/run-tests.h"
#include "support/widgets.h"
#include "view/access-rig.h"
#include "view/view-rig.h"

namespace koralu::test {
namespace {

struct View : testing::Test, ViewRig {
    View() {
        access.activator.cell_activated.connect([this](Cell& cell) { chosen += cell.text(); });
        view.editing_page().connect([this](const std::string& description, Page&) { edits.push_back(description); });
        board->style->page_style->keep_aspect_ratio = true;
        page->cell_at(0, 0)->picture = Picture::from_data_symbol("say");
        window.set_default_size(960, 700);
        window.move(300, 200);
        view.show_page(page, 1680);
        xdotool("mousemove 0 0");
        present(window);
    }

    void play() {
        access.edit_mode = false;
        clock.advance(1s);
    }

    // `across` is a share of the place's width.
    Point place(int row, int col, double across = 0.5) const {
        const Rect box = access.targets.layout.box({row, col});
        return {box.x + box.width * across, box.y + box.height / 2.0};
    }

    void look_at(Point point, Duration time) {
        int left, top;
        view.get_window()->get_origin(left, top);
        for (; time > 0ms; time -= 100ms) {
            // The tracker takes shares of a 1920 by 1080 screen, so the window's origin is added
            // first. Time passes in samples of 100 ms on the manual clock, with a short real run
            // of the loop after each to let the view draw.
            tracker.look_at({(left + point.x) / 1920, (top + point.y) / 1080});
            clock.advance(100ms);
            run_for(5ms);
        }
    }

    void drag(Point from, Point to, const std::string& name) {
        xdotool(move_to(view, from) + "mousedown 1 " + move_to(view, to));
        screenshot(window, name);
        xdotool("mouseup 1");
        run_for(400ms); // Or the next press would be a double click.
    }

    // What has been drawn piece by piece must equal the page drawn anew, but for the smoothing of a few edges.
    void expect_no_traces(const std::string& name) {
        const Image piecemeal = screenshot(window, name);
        view.allocate();
        const Image anew = screenshot(window, name + "-anew");
        int differences = 0;
        // Compares one byte of each four-byte pixel. A pixel counts as different when that byte is
        // off by more than 64, and up to 29 such pixels are put up with.
        for (int green = 1; green < anew->get_stride() * anew->get_height(); green += 4)
            differences += std::abs(piecemeal->get_data()[green] - anew->get_data()[green]) > 64;
        EXPECT_LT(differences, 30) << name;
    }

    std::unique_ptr<Board> board = make_board();
    std::shared_ptr<Page> page = add_page(*board, {"abcd", "e<f.", "gh.."});
    std::string chosen;
    std::vector<std::string> edits;
};

TEST_F(View, DraggingSwapsAndSpansCellsAndRecordsOnlyRealChanges) {
    // This drag ends in the place where it began, so it must record nothing. The next one swaps a
    // with d, and the last pulls the right edge of g over two more places, which leaves exactly
    // two edits.
    drag(place(0, 0), place(0, 0, 0.6), "drag-home");
    drag(place(0, 0), place(0, 3, 0.3), "drag");
    drag(place(2, 0, 1), place(2, 2), "resize");
    EXPECT_EQ(page->cell_at(0, 3)->text(), "a");
    EXPECT_EQ(page->cell_covering(2, 2)->text(), "g");
    EXPECT_EQ(edits, (std::vector<std::string>{"move cell", "resize cell"}));
    expect_no_traces("edit");
}

TEST_F(View, ADoubleClickOrReturnOpensTheSelectedCell) {
    // The double click opens e. Since e spans two columns, a single Right must go past its second
    // column to f, which Return then opens.
    xdotool(move_to(view, place(1, 0)) + "click --repeat 2 --delay 30 1 key Right Return");
    EXPECT_TRUE(run_until([&] { return chosen == "ef"; })) << chosen;
}

TEST_F(View, AClickCanTurnThePageAndTheNextHitsTheNewOne) {
    play();
    access.activator.cell_activated.connect([this](Cell&) {
        // The new page is made before the old one is removed, because the arguments are evaluated
        // first. The removal happens while the click on the old page is still being handled, and
        // the second click, at the same point, must find z, which fills the whole grid.
        board->page_list.remove_page(std::exchange(page, add_page(*board, {"z"}))->index);
        view.show_page(page, 1680);
    });
    xdotool(move_to(view, place(1, 2)) + "click 1 click 1");
    EXPECT_TRUE(run_until([&] { return chosen == "fz"; })) << chosen;
}

TEST_F(View, KeysWorkUnderLocksAndAfterTheViewWasInsensitive) {
    int requests = 0;
    access.leave_requested.connect([&] { ++requests; });
    preferences.access_mode = PreferencesAccessMode::SCANNING;
    play();
    view.set_sensitive(false);
    access.switches.press_ubrix(0);
    view.set_sensitive(true);
    // The locks are pressed again at the end, or they would stay on in the X server for later
    // tests.
    xdotool("key Num_Lock Caps_Lock ctrl+F5 F5 space Return Num_Lock Caps_Lock");
    EXPECT_TRUE(run_until([&] { return chosen == "a"; })) << chosen;
    EXPECT_EQ(requests, 1);
}

TEST_F(View, GazeFindsItsCellOnALetterboxedPageInAWindow) {
    play();
    tracker.start();
    look_at(place(2, 1, 0.95), 1500ms);
    expect_no_traces("gaze-dwell");
    look_at(place(2, 1, 0.95), 1100ms);
    expect_no_traces("gaze-activated");
    EXPECT_EQ(chosen, "h");

    access.gaze.user_pause_gaze = true;
    look_at(place(0, 0), 1s);
    expect_no_traces("gaze-paused");
    look_at(place(2, 2, 0), 3s);
    expect_no_traces("gaze-resuming");
}

TEST_F(View, HighlightsAndCaptionsLeaveNoTraces) {
    preferences.comm_read_bar_on_activate = true;
    preferences.scan_order = PreferencesScanOrder::COLS_ROWS;
    page->cell_at(0, 1)->style()->shape = CellStyleShape::FOLDER;
    page->cell_at(0, 2)->sensitive = false;
    play();
    for (const auto& [mode, keys] : {std::pair(PreferencesAccessMode::SCANNING, "space space"),
                                     {PreferencesAccessMode::NAVIGATION, "Right Right"}}) {
        preferences.access_mode = mode;
        preferences.changed.emit();
        run_for(100ms);
        xdotool(std::string("key ") + keys);
        page->cell_at(2, 0)->text = keys;
        bar.add(keys, page->cell_at(0, 0)->picture, BarTokenType::WORDS);
        expect_no_traces(std::string("keys-") + keys[0]);
    }
}

TEST_F(View, APredictionThatChangesTheSizeOfItsRowRedrawsTheOthers) {
    for (const int col : {1, 2, 3}) {
        Cell& cell = *page->cell_at(0, col);
        cell.text_content = Registry<TextContent>::create("TextContentTextPredict");
        cell.text = "bed";
    }
    play();
    view.allocate();
    run_for(100ms);
    // Predictions in a row share one text size, so this long word shrinks its neighbours as well.
    // Their own text has not changed, yet they must be redrawn.
    page->cell_at(0, 2)->text = "bedbedbedbedbedbedbedbed";
    expect_no_traces("predictions");
}

TEST_F(View, ThePageFollowsTheExitDragAndLiesUnderTheProgress) {
    play();
    xdotool(move_to(view, Point{100, 10}) + "mousedown 1 " + move_to(view, Point{100, 400}));
    const Image pulled = screenshot(window, "exit-drag");
    xdotool("mouseup 1");
    EXPECT_EQ(pixel_at(pulled, 5, 199) + pixel_at(pulled, 5, 200), "333333FF000000FF");

    view.set_progress_message("Opening words.koralu...");
    view.display_progress(true, 0.5);
    const Image veiled = screenshot(window, "progress");
    // At 0.5 the progress ends in the middle of the 960 pixels of width, at 480. So 470 has the
    // bar's colour and 490 is still white.
    EXPECT_EQ(pixel_at(veiled, 470, 350), "009688FF");
    EXPECT_EQ(pixel_at(veiled, 490, 350), "FFFFFFFF");
}

TEST_F(View, APdfIsWrittenWholeOrReportedAsFailed) {
    EXPECT_TRUE(view.draw_to_pdf(scratch("page.pdf")));
    EXPECT_TRUE(read_file(scratch("page.pdf")).value().ends_with("%%EOF\n"));
    // The path runs through a regular file as if it were a folder, so it cannot be created, and
    // the failure must come back as false.
    EXPECT_FALSE(view.draw_to_pdf(scratch("page.pdf") / "below-a-file.pdf"));
}

} // namespace
} // namespace koralu::test
