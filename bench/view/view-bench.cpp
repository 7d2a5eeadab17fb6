// Turning pages and following the gaze in a full-screen view, up to the moment when the display has the pixels, and
// laying out and drawing a cell whose note runs long.
#include "model/cell-layout.h"
#include "support/fake-classes.h"
#include "support/main-loop.h"
#include "support/pictogram.h"
#include "support/ratio.h"
#include "view/view-rig.h"

#include <gtkmm/main.h>

#include <random>

namespace koralu::bench {
namespace {

constexpr int N_PAGES = 5;

std::unique_ptr<Board> make_board() {
    auto board = test::make_board(7, 12);
    while (board->page_list.pages().size() < N_PAGES)
        board->page_list.add_page("Page");
    std::mt19937 random;
    for (const auto& page : board->page_list.pages())
        for (int place = 0; place < 84; ++place)
            test::fill_cell(*page, place / 12, place % 12, "word").picture = pictogram(random);
    return board;
}

// The yardstick for a page change: each picture is read from its file and scaled anew, with
// nothing kept between runs.
void decode_and_scale(const Page& page) {
    for (const Page::CellPtr& cell : page.cells())
        fit_pixbuf(load_pixbuf(cell->picture()->media().file), {80, 80});
}

// Words of one to ten letters, as many as asked.
std::string words(int count) {
    // The default seed makes the text repeatable, and the 500-word note is the beginning of the
    // 5,000-word one, so the two differ in length alone.
    std::mt19937 random;
    std::string text;
    for (int word = 0; word < count; ++word) {
        text += word == 0 ? "" : " ";
        for (auto letters = 1 + random() % 10; letters > 0; --letters)
            text += static_cast<char>('a' + random() % 26);
    }
    return text;
}

// A repaint lays the cell out again before it draws it.
double note_seconds(int n_words, UtilAnchor position) {
    const auto board = test::make_board();
    Cell& cell = test::fill_cell(*board->page_list.home_page(), 0, 0, "");
    cell.text_content = Registry<TextContent>::create("TextContentNotes");
    cell.text = words(n_words);
    cell.style()->text_pos = position;
    const Size size{240, 180};
    const Canvas cr = Cairo::Context::create(make_image(size));
    // The layout is made inside the timed call, since a repaint pays for it each time; the canvas
    // is made once beforehand.
    return median_seconds([&] { CellLayout::allocate(cell, size, 1).draw(cr); });
}

void long_notes() {
    const double one_line = note_seconds(5000, UtilAnchor::BOTTOM_CENTER);
    // Ten times the words should take about ten times as long, and 15 leaves room for noise. The
    // second ratio asks that the single line, most of which can't be seen, costs no more than the
    // wrapped text.
    report_ratio("note of 5,000 words on one line / of 500", one_line, note_seconds(500, UtilAnchor::BOTTOM_CENTER),
                 15);
    report_ratio("note of 5,000 words on one line / wrapped", one_line,
                 note_seconds(5000, UtilAnchor::TOP_LEFT_MULTI_LINE), 1);
}

void run() {
    const auto board = make_board();
    const auto& pages = board->page_list.pages();
    test::ViewRig rig;
    rig.window.fullscreen();
    rig.window.show_all();
    // Measuring must wait until the window has focus and its full-screen width, or the first page
    // would be laid out for a small view and then again.
    g_assert(test::run_until([&] { return rig.window.is_active() && rig.view.get_allocated_width() > 1000; }));
    test::run_for(300ms);
    rig.access.edit_mode = false;

    // process_updates draws what is pending at once instead of in the main loop, and sync waits
    // until the display server has dealt with the requests. Without the sync, the clock would stop
    // while they were still queued.
    const auto paint_now = [&] {
        rig.window.get_window()->process_updates(true);
        rig.window.get_display()->sync();
    };
    int turn = 0;
    const auto turn_page = [&] {
        rig.view.show_page(pages[turn++ % N_PAGES], board->ref_width());
        paint_now();
    };
    // The counter runs on through both measurements, which are evaluated in this order. The first
    // makes five turns, one to each page, and the second fifteen, three more to each. More runs
    // than pages in the first would mix repeat visits into it.
    const double first = median_seconds(turn_page, N_PAGES), again = median_seconds(turn_page, 3 * N_PAGES);
    const double decoding = median_seconds([&] { decode_and_scale(*pages.front()); });
    report_ratio("page change, first visit / decoding its pictures", first, decoding, 0.6);
    report_ratio("page change, again / decoding its pictures", again, decoding, 0.2);

    const double repaint = median_seconds([&] {
        rig.view.allocate();
        paint_now();
    });
    // The gaze trembles on a cell until it is chosen, and goes on to another.
    constexpr int N_FRAMES = 1800;
    std::mt19937 random;
    rig.tracker.start();
    const double frames = seconds_of([&] {
        // The whole-number division moves the gaze one column on after every 180 frames, through
        // ten of the twelve. The tremble adds at most 0.019, while a column is 1/12, about 0.083,
        // wide: starting 0.4 into a column, the gaze stays within it.
        for (int frame = 0; frame < N_FRAMES; ++frame) {
            rig.tracker.look_at({(frame / 180 + 0.4) / 12 + random() % 20 / 1000.0, 0.55 + random() % 20 / 1000.0});
            // The rig's clock is moved on by hand, so 180 frames stand for about three seconds on
            // a cell without any waiting here.
            rig.clock.advance(17ms);
            paint_now();
        }
    });
    report_ratio("gaze frame / full repaint", frames / N_FRAMES, repaint, 0.2);
}

} // namespace
} // namespace koralu::bench

int main(int argc, char** argv) {
    const Gtk::Main gtk(argc, argv);
    koralu::bench::run();
    koralu::bench::long_notes();
}
