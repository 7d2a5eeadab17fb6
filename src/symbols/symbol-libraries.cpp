/*
 * Finds which of four known library folders are installed, starts their loading together and
 * searches them one after another. `find_installed` has to come first, then `load`; a library
 * whose load has not ended adds nothing to a search. A search passes one growing result list
 * through the libraries in the user's order.
 */
#include "symbols/symbol-libraries.h"

namespace koralu {

void SymbolLibraries::find_installed(I18nLang lang) {
    libraries_.clear();
    load_started_ = false;
    for (const char* name : {"symbolstix", "arasaac", "bliss", "koralu"})
        if (SymbolLibrary::library_is_present(folder_ / name))
            libraries_.emplace_back(folder_ / name, lang);
}

void SymbolLibraries::load() {
    // `load_async` drops the index that a library already has, so a repeated call would empty them
    // all until they were read again.
    if (std::exchange(load_started_, true))
        return;
    for (SymbolLibrary& library : libraries_)
        library.load_async();
}

SymbolLibraries::Names SymbolLibraries::names() const {
    Names names;
    for (const SymbolLibrary& library : libraries_)
        names.push_back(library.name());
    return names;
}

const SymbolLibrary* SymbolLibraries::from_name(const std::string& name) const {
    const auto found = std::ranges::find(libraries_, name, &SymbolLibrary::name);
    return found != libraries_.end() ? &*found : nullptr;
}

SymbolResults SymbolLibraries::search_first(const std::string& text, std::size_t max,
                                            const std::string& skip_id) const {
    SymbolResults results;
    // With a `max` of 10, a first library with 7 hits leaves room for 3 from the next.
    for (const SymbolLibrary* library : in_preferred_order())
        library->search(results, text, max, skip_id);
    return results;
}

SymbolResults SymbolLibraries::search_each(const std::string& text, std::size_t max) const {
    SymbolResults results;
    // The bound grows with the list: after 7 hits and with a `max` of 10, the next library may
    // fill it up to 17.
    for (const SymbolLibrary* library : in_preferred_order())
        library->search(results, text, results.size() + max);
    return results;
}

// A preferred name that is not installed is skipped, and an installed library that the preference
// does not name is not searched.
std::vector<const SymbolLibrary*> SymbolLibraries::in_preferred_order() const {
    std::vector<const SymbolLibrary*> libraries;
    for (const std::string& name : order_())
        if (const SymbolLibrary* library = from_name(name))
            libraries.push_back(library);
    return libraries;
}

} // namespace koralu
