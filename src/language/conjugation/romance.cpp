/*
 * Turns a dictionary word, a person and a tense into conjugated text, driven by one language's
 * RomanceTables. parse splits the word into a bare infinitive and, if it has one, its pronominal
 * row. phrase then looks for a listed irregular form, follows same_as and hands on to compound or
 * simple, which call phrase again for the forms they borrow. simple joins stem, mark and ending,
 * and spell mends the result. Where a pronoun is due, the language's attach function places it
 * last.
 */
#include "language/conjugation/romance.h"

#include <algorithm>

namespace koralu {

using enum ConjugationTense;

bool Clitic::is_continuous() const {
    return tense == INDICATIVE_PRESENT_CONTINUOUS || tense == INDICATIVE_PAST_CONTINUOUS ||
           tense == INDICATIVE_FUTURE_CONTINUOUS;
}

// The base is initialised before the members, so it reads tables.profile before the tables are
// moved from.
RomanceConjugator::RomanceConjugator(RomanceTables tables) : Conjugator(tables.profile), tables_(std::move(tables)) {
    for (const auto& [pattern, replacement] : tables_.spellings)
        spellings_.emplace_back(Glib::Regex::create(pattern), replacement);
    // Must stay last: it removes a mark that no spelling has used up, as in "lavAo", which becomes
    // "lavo".
    spellings_.emplace_back(Glib::Regex::create("[A-Z]"), "");
}

bool RomanceConjugator::is_verb(const std::string& word, const IrregularVerbs& irregular) const {
    return parse(word, irregular).has_value();
}

std::string RomanceConjugator::conjugate(const std::string& word, VerbForm form, ConjugationTense tense,
                                         const IrregularVerbs& irregular) const {
    // value() throws for a word that parse rejects, so is_verb has to hold for the same word and
    // irregular table.
    const Verb verb = parse(word, irregular).value();
    const bool reflexive = !verb.pronominal || verb.pronominal->reflexive;
    // Nobody commands themselves: the polite form stands in.
    if (tense == IMPERATIVE && form == VerbForm::I && reflexive)
        form = VerbForm::HE;
    // A form listed under the full word, pronoun included, is final and skips attach. One listed
    // under the bare infinitive is found later, in phrase, and still gets its pronoun.
    if (auto listed = irregular.form(word, form, tense))
        return *listed;

    auto conjugated = phrase(verb, reflexive ? form : VerbForm::HE, tense);
    if (!conjugated)
        return word;
    if (!verb.pronominal || tense == PARTICIPLE || (tense == GERUND && !verb.pronominal->joins_gerund))
        return conjugated->text();
    const auto& pronominal = *verb.pronominal;
    return tables_.attach(*std::move(conjugated),
                          {pick_form(pronominal.pronouns, form), pronominal.suffix, form, tense, reflexive});
}

std::optional<RomanceConjugator::Verb> RomanceConjugator::parse(const std::string& word,
                                                                const IrregularVerbs& irregular) const {
    // A bare ending is a verb only where the table says so, as of the Spanish "ir".
    const auto is_infinitive = [&](const std::string& text) {
        const auto* verb_class = class_of(text);
        return (verb_class && text != verb_class->infinitive) || irregular.contains(text);
    };
    for (const auto& pronominal : tables_.pronominals) {
        if (!word.ends_with(pronominal.suffix))
            continue;
        const auto rest = std::string_view(word).substr(0, word.size() - pronominal.suffix.size());
        if (!rest.ends_with(pronominal.follows))
            continue;
        // The first ending that restores a known infinitive wins: "lavarsi" without "si" is
        // "lavar", and "e" makes it "lavare".
        for (const auto elided : tables_.elided) {
            auto base = std::string(rest).append(elided);
            if (is_infinitive(base)) {
                // The table may name the verb with its pronoun, as "volerci" for "ci è voluto".
                const bool essere =
                    pronominal.takes_essere || irregular.takes_essere(word) || irregular.takes_essere(base);
                return Verb{std::move(base), &pronominal, irregular, essere};
            }
        }
    }
    if (is_infinitive(word))
        return Verb{word, nullptr, irregular, irregular.takes_essere(word)};
    return std::nullopt;
}

const RomanceTables::VerbClass* RomanceConjugator::class_of(const std::string& infinitive) const {
    const auto found = std::ranges::find_if(
        tables_.classes, [&](const auto& verb_class) { return infinitive.ends_with(verb_class.infinitive); });
    return found == tables_.classes.end() ? nullptr : &*found;
}

std::optional<VerbPhrase> RomanceConjugator::phrase(const Verb& verb, VerbForm form, ConjugationTense tense) const {
    if (tense == INFINITIVE)
        return VerbPhrase{"", verb.infinitive};
    if (auto listed = verb.irregular.form(verb.infinitive, form, tense))
        return VerbPhrase{"", *std::move(listed)};
    // Checked after the irregular forms, so a verb's own entry for the tense wins over the shared
    // one, and before the choice below, as the target may be a compound tense.
    if (const auto same = tables_.same_as.find(tense); same != tables_.same_as.end())
        return phrase(verb, form, same->second);
    return tables_.compounds.contains(tense) ? compound(verb, form, tense) : simple(verb, form, tense);
}

std::optional<VerbPhrase> RomanceConjugator::compound(const Verb& verb, VerbForm form, ConjugationTense tense) const {
    const auto& [auxiliary, verb_tense] = tables_.compounds.at(tense);
    // Going through phrase lets an irregular participle or gerund replace the regular one.
    auto result = phrase(verb, form, verb_tense);
    if (!result)
        return std::nullopt;
    const auto essere = tables_.essere.find(tense);
    if (essere != tables_.essere.end() && verb.takes_essere) {
        result->auxiliary = pick_form(essere->second, form);
        if (form >= VerbForm::WE)
            result->verb.back() = 'i';
    } else {
        result->auxiliary = pick_form(auxiliary, form);
    }
    return result;
}

std::optional<VerbPhrase> RomanceConjugator::simple(const Verb& verb, VerbForm form, ConjugationTense tense) const {
    const auto* verb_class = class_of(verb.infinitive);
    const auto rows = tables_.endings.find(tense);
    const bool regular = verb_class && rows != tables_.endings.end();
    const auto ending = regular ? pick_form(rows->second.at(verb_class->column), form) : "";

    // An empty ending means either a gap in the row or a verb of no known class. Both borrow from
    // another tense, where listed irregular forms apply again.
    if (tense == IMPERATIVE && ending.empty()) {
        switch (form) {
        case VerbForm::YOU: return phrase(verb, tables_.command_from, INDICATIVE_PRESENT_SIMPLE);
        case VerbForm::YOU_ALL: return phrase(verb, form, INDICATIVE_PRESENT_SIMPLE);
        default: return phrase(verb, form, SUBJUNCTIVE_PRESENT);
        }
    }
    if (!regular)
        return std::nullopt;
    const auto stem = verb.infinitive.substr(0, verb.infinitive.size() - verb_class->infinitive.size());
    return VerbPhrase{"", spell(stem + verb_class->mark + ending)};
}

// Each pattern sees the result of those before it. The text is a ustring, so a class such as [eé]
// matches one whole letter and not a byte.
std::string RomanceConjugator::spell(const std::string& marked) const {
    Glib::ustring word = marked;
    for (const auto& [pattern, replacement] : spellings_)
        word = pattern->replace(word, 0, replacement, Glib::RegexMatchFlags{});
    return word.raw();
}

} // namespace koralu
