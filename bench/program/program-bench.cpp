// The built program, measured from outside on pages of 7 x 12 different pictures; and the cost of an undo entry.
#include "player/undo-history.h"
#include "support/fake-classes.h"
#include "support/listener.h"
#include "support/pictogram.h"
#include "support/program.h"
#include "support/ratio.h"

#include <fstream>

namespace koralu::test {
namespace {

using namespace bench;

constexpr int N_PAGES = 10;
// This colour is the sign that the board has been painted, so it must differ from the pure blue of
// the empty window, which is awaited in the same corner.
constexpr unsigned GROUND = 0xFFF0E0;
const std::string WORD = "banana";

// On every page the first cell leads on, round and round.
PageLayout save_board(const Path& file) {
    const auto board = make_board(7, 12);
    board->style->page_style->bg_color = Color::rgb(GROUND);
    std::mt19937 random;
    while (board->page_list.pages().size() < N_PAGES)
        board->page_list.add_page("Page");
    for (const auto& page : board->page_list.pages()) {
        for (int place = 0; place < 84; ++place)
            fill_cell(*page, place / 12, place % 12, WORD).picture = pictogram(random);
        // The index wraps, so page 9 leads to (9 + 1) % 10 = 0 and clicking can go on without end.
        const std::string next = std::to_string((page->index + 1) % N_PAGES);
        page->cell_at(0, 0)->commands = {command("CmdJump", {{"page_index", next}})};
    }
    EXPECT_EQ(board->save_to_file(file), BoardResult::OK);
    return on_screen(*board->page_list.home_page());
}

// Started is the type whose constructor launches the program. The colour must first have gone from
// the corner: a window left from the run before would end the wait at once and give a time near
// zero.
template <class Started> double seconds_to_paint(const std::vector<std::string>& arguments, unsigned color) {
    std::vector<double> times(5);
    for (double& time : times) {
        EXPECT_TRUE(run_until([&] { return !find_color(page_corner(), color); }));
        // The optional lets the launch happen inside the timed call while the process lives on
        // until the end of the turn, so that ending it isn't counted.
        std::optional<Started> started;
        time = seconds_of([&] {
            started.emplace(arguments);
            EXPECT_TRUE(wait_for_color(page_corner(), color));
        });
    }
    return median(times);
}

double seconds_to_sound(const std::vector<std::string>& arguments) {
    Listener listener;
    std::vector<double> times(7);
    for (double& time : times) {
        std::optional<Process> cause;
        time = seconds_of([&] {
            cause.emplace(arguments);
            EXPECT_TRUE(listener.wait_for_sound());
        });
        // What is left of this run's sound has to be past and forgotten before the next turn, or
        // it would be taken for the first sound of the next cause.
        listener.catch_up(1s);
        listener.forget();
    }
    return median(times);
}

// Pss counts a memory page shared by several processes only in part for each, so common libraries
// aren't charged in full. The word must match exactly, which passes over longer names such as
// "Pss_Anon:". The kernel gives kibibytes: 122,880 become 120 MiB. If nothing can be read, the
// result is 0.
double mebibytes_of(const Process& process) {
    std::ifstream figures("/proc/" + process.id() + "/smaps_rollup");
    for (std::string word; figures >> word && word != "Pss:";) {
    }
    double kibibytes = 0;
    figures >> kibibytes;
    return kibibytes / 1024;
}

// The clock counts the processor time of all threads of the process, so a busy program with
// several threads can exceed 100.
double percent_of_a_core(const Process& process) {
    clockid_t clock;
    clock_getcpuclockid(std::stoi(process.id()), &clock);
    const auto used = [&] {
        timespec time;
        clock_gettime(clock, &time);
        return time.tv_sec + time.tv_nsec / 1e9;
    };
    // The first reading must come before the wait, and the declaration order sees to that. The
    // time really waited is the divisor: 0.05 s used in 5 s makes 1%.
    const double before = used(), seconds = seconds_of([] { run_for(5s); });
    return 100 * (used() - before) / seconds;
}

double seconds_to_edit(int n_pages) {
    const auto board = make_board(7, 12);
    while (std::ssize(board->page_list.pages()) < n_pages)
        board->page_list.add_page("Page");
    UndoHistory undo;
    undo.start_over(*board);
    // The edited cell is the last one of the last page, so a cost that depends on how many pages
    // come before it would show in the ratio.
    Cell& cell = fill_cell(*board->page_list.pages().back(), 6, 11, WORD);
    return median_seconds([&] {
        for (int edit = 0; edit < 1000; ++edit) {
            undo.add_entry("edit cell", cell);
            cell.set_fixed_text(std::to_string(edit));
        }
    });
}

TEST(Speed, OfTheProgram) {
    register_real_classes();
    report_ratio("editing a cell, 200 pages / 2 pages", seconds_to_edit(200), seconds_to_edit(2), 1.5);

    const std::vector<std::string> play{scratch("board.koralu"), "--play"};
    const PageLayout layout = save_board(play.front());
    install(seasoned_settings());
    report_ratio("start to the painted board / an empty window", seconds_to_paint<Program>(play, GROUND),
                 seconds_to_paint<Process>({util_resource_filename().parent_path() / "lib/empty-window"}, 0x0000FF), 4);

    const Program program(play);
    ASSERT_TRUE(wait_for_color(page_corner(), GROUND));
    run_for(2s);
    report_amount("idle", percent_of_a_core(program), "% of a core", 1);

    // The pointer is put in place beforehand, so that only the click is timed. This cell isn't the
    // first of its page, so clicking it speaks without leaving the page.
    xdotool(move_to(layout.box({3, 5})));
    report_ratio("click to first sound / espeak-ng to first sound", seconds_to_sound({"xdotool", "click", "1"}),
                 seconds_to_sound({"espeak-ng", WORD}), 1.5);

    xdotool("click --repeat 25 --delay 700 1");
    run_for(5s);
    report_amount("idle after a long message", percent_of_a_core(program), "% of a core", 1);

    // Fifty clicks go five times round the ten pages, so each has been shown before memory is
    // read. The 1,000 that follow are a hundred more rounds under the same limit, which fails if
    // page changes keep adding memory.
    xdotool(move_to(layout.box({0, 0})) + "click --repeat 50 --delay 100 1");
    run_for(1s);
    report_amount("memory after 50 page changes", mebibytes_of(program), "MiB", 120);
    xdotool("click --repeat 1000 --delay 30 1");
    run_for(1s);
    report_amount("memory after 1,000 more", mebibytes_of(program), "MiB", 120);
}

} // namespace
} // namespace koralu::test
