// One language's table of the forms that its rules cannot give; data/conjugation holds the sources.
#pragma once

#include "base/key-file.h"
#include "language/conjugation/verb-form.h"
#include "language/grammar.h"

namespace koralu {

class IrregularVerbs {
public:
    // A file that cannot be read is reported and gives an empty table.
    explicit IrregularVerbs(const Path& file);

    bool contains(const std::string& verb) const { return table_.has_group(verb); }
    bool takes_essere(const std::string& verb) const { return table_.has_key(verb, "auxiliary"); }

    // Nothing where the table leaves the form to the rules.
    std::optional<std::string> form(const std::string& verb, VerbForm form, ConjugationTense tense) const;

private:
    KeyFile table_;
};

} // namespace koralu
