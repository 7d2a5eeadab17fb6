// A search of the prediction index against a scan of the same words.
#include "base/paths.h"
#include "language/word-file.h"
#include "language/word-index.h"
#include "support/ratio.h"

#include <glib.h>

using namespace koralu;

int main() {
    auto words = read_word_file(util_data_filename("dicts/ca")).value();
    words.resize(50'000);
    const WordIndex index(words);

    // The first letter is the worst case: it matches the most words, and each is copied.
    for (const std::string text : {"c", "ca", "casa", "à", "si us"}) {
        std::vector<std::string> scanned;
        std::vector<std::string> found;
        const double scan = bench::median_seconds([&] {
            scanned = {};
            for (const std::string& word : words)
                if (g_str_match_string(text.c_str(), word.c_str(), true))
                    scanned.push_back(word);
        });
        const double search = bench::median_seconds([&] {
            found = {};
            index.search(text, found);
        });
        if (found != scanned) {
            g_printerr("The search for \"%s\" differs from the scan\n", text.c_str());
            return EXIT_FAILURE;
        }
        bench::report_ratio(("Searching 50,000 words for \"" + text + "\" / a scan").c_str(), search, scan, 0.05);
    }
}
