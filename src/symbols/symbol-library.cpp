/*
 * Reads a library's metadata archive in the background, turns it into a symbol index and searches
 * that index. `load_async` runs `read_contents`, which gathers everything in a `Contents` of its
 * own and touches no member of the library. The finished result is then moved into the properties
 * and the index, and until that happens `search` returns false.
 */
#include "symbols/symbol-library.h"

#include "base/zip.h"
#include "symbols/library-format.h"

#include <glibmm/datetime.h>

#include <charconv>

namespace koralu {
namespace {

using namespace library_format;

// In bytes, so 256 MiB. It is compared with the entry's stated size before the entry is unpacked.
constexpr std::uint64_t LARGEST_METADATA = 256 << 20;

struct Contents {
    std::chrono::year_month_day date;
    std::string full_name;
    std::string licence;
    SymbolIndex index;
};

// A text without a zone is taken as UTC. The day can shift on the way to local time: 23:30 UTC
// falls on the next day in a zone one hour ahead.
std::chrono::year_month_day date_of(const std::string& text) {
    auto time = Glib::DateTime::create_from_iso8601(text, Glib::TimeZone::create_utc());
    if (!time)
        time = Glib::DateTime::create_now_utc();
    time = time.to_local();
    return std::chrono::year(time.get_year()) / time.get_month() / time.get_day_of_month();
}

// The archive file and the entry inside it both go by `METADATA`. A failure at one step makes the
// later ones yield nothing, so the caller has a single case to check.
std::optional<KeyFile> read_metadata(const Path& folder) {
    const auto bytes = read_file(folder / METADATA);
    const auto archive = bytes ? ZipReader::open(*bytes) : std::nullopt;
    const auto* entry = archive ? archive->find(METADATA) : nullptr;
    if (!entry || entry->size == 0 || entry->size > LARGEST_METADATA)
        return std::nullopt;
    const auto text = archive->read(*entry);
    return text ? KeyFile::parse(*text) : std::nullopt;
}

// The stored figure only bounds the numbers, which have gaps and need not begin at 0. They are read from the groups,
// so that a figure far beyond them costs nothing.
std::vector<int> symbol_numbers(const KeyFile& file) {
    const int numbers_end = file.get_int("File", "n_symbols", 0);
    std::vector<int> numbers;
    for (const std::string& group : file.groups()) {
        // Stays -1, and so is rejected below, when no number follows the group's first character.
        // The `min` keeps the start within an empty group name.
        int number = -1;
        std::from_chars(group.data() + std::min<std::size_t>(1, group.size()), group.data() + group.size(), number);
        // `from_chars` ignores whatever follows the digits. Comparing the whole name with
        // `symbol_group` leaves one accepted spelling for each number, so no symbol is entered
        // twice.
        if (number >= 0 && number < numbers_end && group == symbol_group(number))
            numbers.push_back(number);
    }
    // The index puts the symbol added first ahead of its equals, so sorting makes the ranking
    // independent of the order of the groups in the file.
    std::ranges::sort(numbers);
    return numbers;
}

std::optional<Contents> read_contents(const Path& folder, I18nLang lang, const std::stop_token& stop) {
    const auto file = read_metadata(folder);
    if (!file)
        return std::nullopt;
    Contents contents{date_of(file->get_string("File", "date")), file->get_string("File", "full_name"),
                      file->get_string("File", "licence"), SymbolIndex(lang)};
    for (const int number : symbol_numbers(*file)) {
        if (stop.stop_requested())
            break;
        const std::string group = symbol_group(number);
        // The id becomes a path. A gap in the numbers has no id at all.
        if (std::string id = file->get_string(group, "id"); is_plain_file_name(id))
            contents.index.add(
                {std::move(id), enum_from_code<SymbolLibraryWordType>(file->get_string(group, "word_type")),
                 file->get_string(group, key_in(lang, "name")), file->get_string_list(group, key_in(lang, "synonyms")),
                 file->get_string(group, key_in(lang, "category"))});
    }
    return contents;
}

} // namespace

bool SymbolLibrary::library_is_present(const Path& folder) {
    return file_exists(folder / METADATA);
}

void SymbolLibrary::load_async() {
    // From here until the new index is in, `loaded()` is false, while the properties keep the
    // values of the previous load. After a failed load it stays that way.
    index_.reset();
    load_.start(
        [folder = folder_, lang = lang_](const std::stop_token& stop) { return read_contents(folder, lang, stop); },
        [this](std::optional<Contents> contents) {
            if (!contents)
                return;
            // Both counts are read before the index is moved away, since its entries go with it.
            n_symbols = contents->index.n_symbols();
            date = contents->date;
            licence = std::move(contents->licence);
            full_name = std::move(contents->full_name);
            n_tokens = contents->index.n_tokens();
            index_ = std::move(contents->index);
        });
}

bool SymbolLibrary::search(SymbolResults& results, const std::string& text, std::size_t max,
                           const std::string& skip_id) const {
    // A list that is exactly full is no failure: with a `max` of 10, a list of 10 gains nothing
    // and returns true, while one of 11 returns false.
    if (!index_ || text.empty() || (max > 0 && results.size() > max))
        return false;
    for (const SymbolIndex::Hit& hit : index_->search(text, skip_id)) {
        if (max > 0 && results.size() == max)
            break;
        results.push_back({hit, full_name, folder_ / IMAGES / hit.symbol->id});
    }
    return true;
}

} // namespace koralu
