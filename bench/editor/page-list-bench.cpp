// How long the page list keeps the user waiting on a large board.
#include "pickers/pages.h"
#include "support/pictogram.h"
#include "support/ratio.h"
#include "support/test-player.h"

namespace koralu::test {
namespace {

// Until the dialog is first painted.
double seconds_to_open(std::size_t n_pages) {
    TestPlayer rig;
    PageList& pages = rig.player.board().page_list;
    std::mt19937 random;
    while (pages.pages().size() < n_pages)
        for (const auto page = pages.add_page("Page"); const auto& cell : page->cells())
            fill_cell(*page, cell->area.row, cell->area.col, "word").picture = bench::pictogram(random);

    return bench::median_seconds([&] {
        // The dialog holds the grab from the moment that it runs.
        Glib::signal_idle().connect_once(
            [] {
                auto* dialog = Glib::wrap(GTK_DIALOG(gtk_grab_get_current()));
                dialog->signal_draw().connect_notify([dialog](const Canvas&) { dialog->response(0); });
            },
            Glib::PRIORITY_HIGH);
        dlg_browse_pages(rig.player, nullptr);
    });
}

TEST(PageList, Speed) {
    bench::report_ratio("opening the page list, 200 pages / 2 pages", seconds_to_open(200), seconds_to_open(2), 2);
}

} // namespace
} // namespace koralu::test
