// Conjugates the verbs of a Romance language from that language's tables.
#pragma once

#include "language/conjugation/conjugator.h"

#include <glibmm/regex.h>

#include <array>
#include <optional>

namespace koralu {

// A conjugated verb before its pronoun has found a place.
struct VerbPhrase {
    std::string auxiliary; // Empty in a simple tense.
    std::string verb;

    std::string text() const { return auxiliary.empty() ? verb : auxiliary + ' ' + verb; }
};

// The pronoun of a pronominal verb, and what decides where it goes.
struct Clitic {
    std::string pronoun;
    std::string_view suffix; // Of the infinitive, which tells the pronouns apart where they look alike.
    VerbForm form;
    ConjugationTense tense;
    bool reflexive;

    bool is_command() const { return reflexive && tense == ConjugationTense::IMPERATIVE; }
    bool is_subjunctive() const { return tense >= ConjugationTense::SUBJUNCTIVE_PRESENT; }
    bool is_continuous() const;
};

// A row, here, is a text of six forms with commas between them.
struct RomanceTables {
    struct VerbClass {
        std::string_view infinitive; // Its ending.
        std::size_t column;          // In `endings`.
        char mark;                   // A capital that stands between stem and ending while the spelling is mended.
    };

    struct Compound {
        std::string_view auxiliary;
        ConjugationTense verb_tense = ConjugationTense::PARTICIPLE;
    };

    // A regular expression over stem, mark and ending, such as "buscAé". Each is tried in turn; one that replaces
    // the mark is therefore the last to match.
    struct Spelling {
        const char* pattern;
        const char* replacement;
    };

    struct Pronominal {
        std::string_view suffix;
        std::string_view pronouns;
        // Otherwise the verb stays in the third singular and only the pronoun changes: "me gusta, te gusta".
        bool reflexive = true;
        // Otherwise the compound tenses keep the verb's own auxiliary: "ci siamo lavati", but "ci abbiamo visto".
        bool takes_essere = true;
        // What the shortened infinitive ends in: the "r" of "farcela". Other words that end in the suffix, as
        // "amici" and "bene", are no verbs of this kind.
        std::string_view follows = {};
        // The gerund keeps the pronouns, which are part of what the verb means: "facendocela".
        bool joins_gerund = false;
    };

    Conjugator::Profile profile;
    std::vector<VerbClass> classes;
    // An imperative without an ending is borrowed from the present or from the present subjunctive.
    std::map<ConjugationTense, std::array<std::string_view, 3>> endings;
    VerbForm command_from = VerbForm::HE; // The form of the present that gives the singular imperative.
    std::map<ConjugationTense, Compound> compounds;
    // The auxiliary of reflexive verbs and of those marked in the table. Their participle agrees in number.
    std::map<ConjugationTense, std::string_view> essere = {};
    std::map<ConjugationTense, ConjugationTense> same_as;
    std::vector<Spelling> spellings;
    std::vector<Pronominal> pronominals;
    // What the infinitive may have lost before the pronoun: "lavar(e)si", "por(re)si".
    std::vector<std::string_view> elided = {""};
    std::string (*attach)(VerbPhrase, const Clitic&);
};

class RomanceConjugator final : public Conjugator {
public:
    explicit RomanceConjugator(RomanceTables tables);

    bool is_verb(const std::string& word, const IrregularVerbs& irregular) const override;
    std::string conjugate(const std::string& verb, VerbForm form, ConjugationTense tense,
                          const IrregularVerbs& irregular) const override;

private:
    struct Verb {
        std::string infinitive; // Without its pronoun.
        const RomanceTables::Pronominal* pronominal;
        const IrregularVerbs& irregular;
        bool takes_essere; // In the tenses that `RomanceTables::essere` lists.
    };

    std::optional<Verb> parse(const std::string& word, const IrregularVerbs& irregular) const;
    const RomanceTables::VerbClass* class_of(const std::string& infinitive) const;

    // These give nothing for a tense that the language does not have.
    std::optional<VerbPhrase> phrase(const Verb& verb, VerbForm form, ConjugationTense tense) const;
    std::optional<VerbPhrase> compound(const Verb& verb, VerbForm form, ConjugationTense tense) const;
    std::optional<VerbPhrase> simple(const Verb& verb, VerbForm form, ConjugationTense tense) const;

    std::string spell(const std::string& marked) const;

    RomanceTables tables_;
    std::vector<std::pair<Glib::RefPtr<Glib::Regex>, Glib::ustring>> spellings_;
};

} // namespace koralu
