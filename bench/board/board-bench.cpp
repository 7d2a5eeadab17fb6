// Loading and saving a large board, against what libzip and GKeyFile alone need for the same archive.
#include "base/paths.h"
#include "base/scramble.h"
#include "base/zip.h"
#include "support/fake-classes.h"
#include "support/ratio.h"

#include <random>

namespace koralu::bench {
namespace {

// Random bytes hardly compress, so a picture adds nearly its full size to the saved archive. At
// four bytes a pixel a row takes 256 bytes, so 64 rows need 16,384 draws, each cut down to one
// byte. The generator goes in by std::ref: a copy would leave the caller's generator where it was,
// and all the pictures would come out alike.
Picture noisy_picture(std::mt19937& random) {
    const Image image = make_image({64, 64}, Cairo::FORMAT_RGB24);
    std::generate_n(image->get_data(), 64 * image->get_stride(), std::ref(random));
    // Cairo has to be told of pixels written behind its back before the surface is used again.
    image->mark_dirty();
    return Picture::from_pixbuf(pixbuf_from_image(image)).value();
}

// The pool of pictures grows with the pages, ten for each, so the share of repeated pictures stays
// the same at any size: 20 pages have 1,680 cells for 200 pictures, 200 pages have 16,800 for
// 2,000, and a picture is used 8.4 times on average in both. The generator has its default seed,
// so runs get equal boards.
std::unique_ptr<Board> large_board(int n_pages) {
    auto board = test::make_board(7, 12);
    std::mt19937 random;
    std::vector<Picture> pictures;
    std::generate_n(std::back_inserter(pictures), 10 * n_pages, [&] { return noisy_picture(random); });
    while (std::ssize(board->page_list.pages()) < n_pages)
        board->page_list.add_page("Page");
    // The counter runs on from page to page instead of starting again, so the whole pool is used.
    // With 200 pictures the first page takes 0 to 83, the second 84 to 167, and the third wraps
    // round after 199.
    for (std::size_t next = 0; const auto& page : board->page_list.pages())
        for (int place = 0; place < 84; ++place)
            test::fill_cell(*page, place / 12, place % 12, "word").picture = pictures[next++ % pictures.size()];
    return board;
}

// A photograph on `places` cells, and the same at a larger size as the background of their page, pasted from another
// board: that the two are one image is found once, not at each place.
double save_with_a_larger_copy(int places, const Path& file) {
    constexpr Size PHOTO{2000, 1000};
    const Image image = make_image(PHOTO, Cairo::FORMAT_RGB24);
    std::mt19937 random;
    // Red rises from left to right and green from top to bottom, while the low five bits of blue
    // are noise, which keeps the PNG from shrinking to almost nothing. Rows are found by the
    // stride, since Cairo may pad them.
    for (int y = 0; y < PHOTO.height; ++y)
        for (int x = 0; x < PHOTO.width; ++x)
            reinterpret_cast<std::uint32_t*>(image->get_data() + y * image->get_stride())[x] =
                (x * 255 / PHOTO.width) << 16 | (y * 255 / PHOTO.height) << 8 | random() % 32;
    image->mark_dirty();
    const Path photo = util_app_temp_filename("photo.png");
    g_assert(util_set_file_contents(photo, encode_png(pixbuf_from_image(image)).value()));

    // Saving gives the board's own copy the larger pixels, so each save is of a new board.
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        const auto other = test::make_board();
        const Picture larger = Picture::from_file(photo, {2000, 2000}).value();
        const auto board = test::make_board(7, 12);
        const Picture smaller = Picture::from_file(photo, {600, 600}).value();
        Page& home = *board->page_list.home_page();
        for (int place = 0; place < places; ++place)
            test::fill_cell(home, place / 12, place % 12, "me").picture = smaller;
        home.bg_picture = larger;
        // Only the save is inside the timed call; reading the photograph and filling the cells are
        // not counted.
        times.push_back(seconds_of([&] { g_assert(board->save_to_file(file) == BoardResult::OK); }));
    }
    return median(times);
}

struct Times {
    double load;
    double save;
};

// Saving comes first because the loads read the file that it leaves. That file also stays behind
// for the caller.
Times ours(int n_pages, const Path& file) {
    const auto board = large_board(n_pages);
    const double save = median_seconds([&] { g_assert(board->save_to_file(file) == BoardResult::OK); });
    std::vector<double> loads;
    for (int run = 0; run < 5; ++run) {
        // Each run loads into a new board, built before the clock starts and destroyed after it
        // stops.
        Board loaded;
        loads.push_back(seconds_of([&] { g_assert(loaded.load_from_file(file) == BoardResult::OK); }));
    }
    return {median(loads), save};
}

// Unpacks to files and reads each value once; then sets each value once and packs those files.
Times libraries_alone(const Path& board_file) {
    const std::string archive = scramble_board(read_file(board_file).value());
    // These two lists join the halves: unpack fills them and pack reads them, so what the last
    // unpacking left is what gets packed.
    std::vector<std::array<std::string, 3>> values;
    std::vector<std::string> names;
    const Path folder = util_temp_filename_subdir("", "plain");

    const auto unpack = [&] {
        const auto zip = ZipReader::open(archive);
        const std::string text = zip->read(*zip->find("board")).value();
        const Handle<GKeyFile, g_key_file_unref> keys(g_key_file_new());
        g_key_file_load_from_data(keys.get(), text.data(), text.size(), G_KEY_FILE_NONE, nullptr);
        const Handle<char*, g_strfreev> groups(g_key_file_get_groups(keys.get(), nullptr));
        for (char** group = groups.get(); *group; ++group) {
            const Handle<char*, g_strfreev> list(g_key_file_get_keys(keys.get(), *group, nullptr, nullptr));
            for (char** key = list.get(); *key; ++key)
                values.push_back({*group, *key, take_string(g_key_file_get_string(keys.get(), *group, *key, nullptr))});
        }
        for (const auto& entry : zip->entries()) {
            if (!entry.name.starts_with("res/") || entry.size == 0)
                continue;
            const std::string bytes = zip->read(entry).value();
            // The name without its "res/" is recorded and used as the file name in one step. The
            // handle closes the file at the end of each turn, so flushing it counts towards the
            // load time.
            const Handle<FILE, fclose> file(fopen((folder / names.emplace_back(entry.name.substr(4))).c_str(), "wb"));
            fwrite(bytes.data(), 1, bytes.size(), file.get());
        }
    };
    const auto pack = [&] {
        KeyFile keys;
        for (const auto& [group, key, value] : values)
            keys.set_string(group, key, value);
        ZipWriter zip;
        zip.add_file("board", keys.to_data());
        for (const std::string& name : names)
            zip.add_file("res/" + name, read_file(folder / name).value());
        g_assert(util_set_file_contents(folder / "packed", zip.to_bytes().value()));
    };

    std::vector<double> loads;
    // Lists and folder are emptied before a run, outside the timing, and not after it, since pack
    // needs the results of the last one. Without the clearing, five runs would leave every value
    // in the list five times.
    for (int run = 0; run < 5; ++run) {
        values.clear();
        names.clear();
        util_empty_dir(folder, true);
        loads.push_back(seconds_of(unpack));
    }
    return {median(loads), median_seconds(pack)};
}

} // namespace
} // namespace koralu::bench

int main() {
    using namespace koralu::bench;
    const koralu::Path file = koralu::util_app_temp_filename("bench.koralu");
    // The order matters: the declarations are evaluated from left to right and share one file, so
    // the 200 pages overwrite the 20, and the reference then unpacks the same large board that its
    // figures are compared with.
    const Times small = ours(20, file), large = ours(200, file), reference = libraries_alone(file);
    report_ratio("load 200 pages / libzip and GKeyFile alone", large.load, reference.load, 1.5);
    report_ratio("save 200 pages / libzip and GKeyFile alone", large.save, reference.save, 1.5);
    // Ten times the pages should cost about ten times as much; the limit of 12 leaves a fifth for
    // noise but catches growth that is clearly steeper than linear.
    report_ratio("load 200 pages / load 20", large.load, small.load, 12);
    report_ratio("save 200 pages / save 20", large.save, small.save, 12);
    report_ratio("save 84 places of a picture pasted larger / 1 place", save_with_a_larger_copy(84, file),
                 save_with_a_larger_copy(1, file), 1.5);
    koralu::remove_path(koralu::util_app_temp_filename());
}
