// The grammar of one language: how its verbs change, and what its subjects ask of them.
#pragma once

#include "language/conjugation/irregular-verbs.h"
#include "language/conjugation/verb-form.h"
#include "language/grammar.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace koralu {

// Every word that a conjugator takes or returns is valid UTF-8 in lower case.
class Conjugator {
public:
    struct Profile {
        std::vector<ConjugationTense> tenses;          // Those offered to the user, in display order.
        std::map<std::string_view, VerbForm> subjects; // Those whose last letter does not tell their form.
        char plural_letter = 's';
    };

    explicit Conjugator(Profile profile) : profile_(std::move(profile)) {}
    virtual ~Conjugator() = default;

    const std::vector<ConjugationTense>& tenses() const { return profile_.tenses; }

    VerbForm form_for(std::string_view subject) const {
        if (const auto known = profile_.subjects.find(subject); known != profile_.subjects.end())
            return known->second;
        return subject.ends_with(profile_.plural_letter) && !subject.ends_with("ss") ? VerbForm::THEY : VerbForm::HE;
    }

    virtual bool is_verb(const std::string& word, const IrregularVerbs& irregular) const = 0;

    // Takes a word for which `is_verb` holds.
    virtual std::string conjugate(const std::string& verb, VerbForm form, ConjugationTense tense,
                                  const IrregularVerbs& irregular) const = 0;

private:
    Profile profile_;
};

const Conjugator& catalan_conjugator();
const Conjugator& english_conjugator();
const Conjugator& galician_conjugator();
const Conjugator& italian_conjugator();
const Conjugator& portuguese_conjugator();
const Conjugator& spanish_conjugator();

} // namespace koralu
