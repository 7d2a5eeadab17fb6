// Writes a symbol library, whole or not at all.
#pragma once

#include "symbols/builders/symbol-set.h"

namespace koralu {

// Every id must be a plain file name, and every image must lie under `folder`. A symbol whose image cannot be read is
// reported and listed without one.
[[nodiscard]] Fault write_symbol_library(const SymbolSet& set, const std::vector<SourceSymbol>& symbols,
                                         const Path& folder);

} // namespace koralu
