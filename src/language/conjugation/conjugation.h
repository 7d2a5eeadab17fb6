// The person, number and tense in which verb cells are shown, and the verbs conjugated for them.
#pragma once

#include "base/i18n.h"
#include "base/paths.h"
#include "base/property.h"
#include "language/conjugation/irregular-verbs.h"
#include "language/grammar.h"

#include <map>
#include <span>

namespace koralu {

class Conjugation {
public:
    struct Subject {
        ConjugationPerson person;
        ConjugationNumber number;
        bool operator==(const Subject&) const = default;
    };

    // The folder holds `<language code>/irregular`.
    explicit Conjugation(Path tables = util_data_filename("conjugation")) : tables_(std::move(tables)) {}

    Property<ConjugationPerson> person = ConjugationPerson::FIRST;
    Property<ConjugationNumber> number = ConjugationNumber::SINGULAR;
    Property<ConjugationTense> tense = ConjugationTense::INFINITIVE;

    // Back to the first person singular and the infinitive.
    void reset();

    // Conjugates the first verb in the text and keeps its capitals: "Wake up", "Woke up". A text without a verb, or in
    // a language without rules, comes back as it is.
    std::string conjugate(I18nLang lang, const std::string& text) const;

    // The noun may be in any case.
    static Subject guess_noun_person_number(I18nLang lang, std::string_view noun);

    // The tenses to offer, in display order.
    static std::span<const ConjugationTense> tense_list_full(I18nLang lang);
    static std::span<const ConjugationTense> tense_list_simple();

private:
    Path tables_;
    mutable std::map<I18nLang, IrregularVerbs> irregular_; // Each is read when it is first needed.
};

} // namespace koralu
