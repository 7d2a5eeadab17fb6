// The symbol libraries that are installed, searched in the order that the user prefers.
#pragma once

#include "base/paths.h"
#include "symbols/symbol-library.h"

namespace koralu {

class SymbolLibraries {
public:
    using Names = std::vector<std::string>;

    // `order` is the preferences' `symbol_libs`. It is read at each search, and at no other time.
    explicit SymbolLibraries(const Property<Names>& order, Path folder = util_resource_filename("symbols"))
        : order_(order), folder_(std::move(folder)) {}

    // Replaces the libraries by those that are installed now, none of them loaded.
    void find_installed(I18nLang lang);
    // Starts loading them in the background. Until the next `find_installed`, a second call does nothing.
    void load();

    // In the program's own order, as `MachineDefaults` wants them.
    Names names() const;
    // Null for one that is not installed. It lasts until the next `find_installed`.
    const SymbolLibrary* from_name(const std::string& name) const;

    // At most `max` hits in all, so that a later library only fills the room that the earlier ones leave.
    SymbolResults search_first(const std::string& text, std::size_t max, const std::string& skip_id) const;
    // At most `max` hits from each library.
    SymbolResults search_each(const std::string& text, std::size_t max) const;

private:
    std::vector<const SymbolLibrary*> in_preferred_order() const;

    const Property<Names>& order_;
    Path folder_;
    std::list<SymbolLibrary> libraries_;
    bool load_started_ = false;
};

} // namespace koralu
