// One installed set of symbols, which loads in the background and is then searched on the main thread.
#pragma once

#include "base/background-job.h"
#include "base/property.h"
#include "symbols/search-result.h"

#include <chrono>

namespace koralu {

class SymbolLibrary {
public:
    SymbolLibrary(Path folder, I18nLang lang) : folder_(std::move(folder)), lang_(lang) {}

    static bool library_is_present(const Path& folder);

    std::string name() const { return folder_.filename(); }

    // Only the latest load is installed. One that fails leaves the library not loaded, without a word.
    void load_async();
    bool loaded() const { return index_.has_value(); }

    // Appends the hits, best first, until `results` holds `max` items; 0 sets no bound. False when the library is not
    // loaded, the text is empty, or there are more than `max` items already.
    bool search(SymbolResults& results, const std::string& text, std::size_t max,
                const std::string& skip_id = {}) const;

    // A load fills these in.
    Property<std::string> full_name;
    Property<std::string> licence;
    // When the library was built, in local time; the day of loading if its metadata does not say.
    Property<std::chrono::year_month_day> date;
    Property<int> n_symbols;
    Property<int> n_tokens;

private:
    Path folder_;
    I18nLang lang_;
    std::optional<SymbolIndex> index_;
    BackgroundJob load_;
};

} // namespace koralu
