// A search in a large library against the same search in a small one, and what a keystroke waits for.
#include "base/paths.h"
#include "base/scramble.h"
#include "base/text.h"
#include "support/ratio.h"
#include "symbols/symbol-previews.h"

using namespace koralu;

namespace {

// The same 150 symbols hold the words that are searched for, spread evenly among the others.
SymbolIndex make_index(int count) {
    SymbolIndex index(I18nLang::EN);
    // Every symbol at a multiple of the gap gets a name with "water", and every tenth of those is
    // "cold water". The gap is 200 for 30,000 symbols and 20 for 3,000, so both have 150 such
    // names, 15 of them cold. The count must be a multiple of 150, and at least 300, for this to
    // hold.
    for (int i = 0, gap = count / 150; i < count; ++i) {
        const std::string word = string_printf("word%d", i);
        const std::string name = i % gap ? word : i % (10 * gap) ? "glass of water" : "cold water";
        index.add({word, SymbolLibraryWordType::NOUN, name, {string_printf("kind%d", i % 997)}, ""});
    }
    return index;
}

void compare_searches() {
    const SymbolIndex large = make_index(30'000);
    const SymbolIndex small = make_index(3'000);
    for (const std::string text : {"water", "cold", "cold water", "absent"}) {
        const auto time = [&](const SymbolIndex& index) {
            return bench::median_seconds([&] {
                for (int i = 0; i < 1000; ++i)
                    index.search(text, "");
            });
        };
        // The large index has ten times the symbols but equally many matching names, so a search
        // that walked through all symbols would come out near 10 and miss the limit.
        bench::report_ratio(("\"" + text + "\" in 30,000 symbols / in 3,000").c_str(), time(large), time(small), 2);
    }
}

bool compare_previews() {
    const std::string image = scramble_symbol(read_file(util_data_filename("symbols/say.png")).value());
    SymbolResults results(103);
    // Each result gets a file of its own, though the image is the same, so there are 103 paths to
    // read.
    for (SymbolLibrarySearchResult& result : results) {
        result.image_file = util_make_app_temp_filename();
        if (!util_set_file_contents(result.image_file, image))
            return false;
    }
    const double decoding = bench::median_seconds([&] {
        for (const SymbolLibrarySearchResult& result : results)
            fit_pixbuf(result.decode(), {90, 90});
    });
    SymbolPreviews previews({90, 90});
    // The time ends when load returns, which is the wait that a keystroke would see.
    const double asking = bench::median_seconds([&] { previews.load(results); });
    bench::report_ratio("Asking for 103 previews / decoding them", asking, decoding, 0.05);
    return true;
}

} // namespace

int main() {
    // Declared first, so the temporary files are removed on success and on failure alike, after
    // the exit status has been worked out.
    const Finally tidy([] { remove_path(util_app_temp_filename()); });
    compare_searches();
    return compare_previews() ? EXIT_SUCCESS : EXIT_FAILURE;
}
