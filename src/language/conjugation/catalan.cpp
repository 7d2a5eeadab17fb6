// The tables of Catalan.
#include "language/conjugation/romance.h"

namespace koralu {
namespace {

using enum ConjugationTense;
using enum VerbForm;

// Joins a pronoun to the end of a command. The verb's last letter chooses between the short form
// with an apostrophe and the full form with a hyphen: "renta" and "et" give "renta't", while
// "renteu" and "us" give "renteu-vos".
std::string after(const std::string& verb, const std::string& pronoun) {
    static const std::map<std::string, std::string> FULL = {
        {"et", "-te"}, {"es", "-se"}, {"ens", "-nos"}, {"us", "-vos"}};
    // The class has no u, so a verb that ends in u takes the full form, as one that ends in a
    // consonant does.
    const bool reduced = Glib::Regex::match_simple("[aeiéï]$", verb);
    // The braces make a string of two characters, the apostrophe and the pronoun's last letter.
    // Round brackets would read the same arguments as a count and a fill character.
    return verb + (reduced ? std::string{'\'', pronoun.back()} : FULL.at(pronoun));
}

// Puts a pronoun in front of a phrase, whose first letters decide the pronoun's shape. In a
// compound tense those are the letters of the auxiliary: "es" before "ha rentat" gives "s'ha
// rentat".
std::string before(const std::string& verb, const std::string& pronoun) {
    const bool elides = pronoun == "em" || pronoun == "et" || pronoun == "es";
    // A silent h does not stop the elision, hence the optional h before the vowel. "em" before
    // "aixeco" gives "m'aixeco", but "ens" stays whole, as in "ens aixequem".
    if (elides && Glib::Regex::match_simple("^h?[aeiouàèéíòóú]", verb))
        return std::string{pronoun.back(), '\''} + verb;
    // "es" turns into "se" before an s or a soft c: "se sent", "se cenyeix", but "es cansa". The
    // outer brackets are needed because + binds tighter than ?:, and without them "se" would come
    // back with no verb behind it.
    return (pronoun == "es" && Glib::Regex::match_simple("^(s|c[eiéèí])", verb) ? "se" : pronoun) + ' ' + verb;
}

// By value as RomanceTables::attach has it, for the languages that rework the phrase.
std::string attach(VerbPhrase phrase, const Clitic& clitic) { // NOLINT(performance-unnecessary-value-param)
    // Commands take the pronoun behind them and all other phrases take it in front. The choice is
    // between two function pointers, so both functions must keep the same signature.
    return (clitic.is_command() ? after : before)(phrase.text(), clitic.pronoun);
}

// Each class names a column of the endings and a capital that marks the seam between stem and
// ending. Words are in lower case, so the mark cannot clash with a letter: "tocAí" becomes
// "toquí". The er and re verbs share a column but not a mark, so "E(?=r)" gives "temeré" its e and
// leaves "batré" without one. Order matters: the accent rules look ahead for an E and must come
// before the rules that replace it, and the rule that drops an i after a, e or o keeps the A for
// the rule below it.
RomanceTables tables() {
    // clang-format off
    return {
        .profile = {
            .tenses = {
                INFINITIVE, PARTICIPLE, GERUND, IMPERATIVE, INDICATIVE_PRESENT_SIMPLE, INDICATIVE_PRESENT_PERFECT,
                INDICATIVE_PAST_PERIFRASTIC, INDICATIVE_PAST_SIMPLE, INDICATIVE_PAST_PERFECT,
                INDICATIVE_PAST_IMPERFECT, INDICATIVE_PAST_ANTERIOR, INDICATIVE_FUTURE_SIMPLE,
                INDICATIVE_FUTURE_PERFECT, INDICATIVE_CONDITIONAL_SIMPLE, INDICATIVE_CONDITIONAL_PERFECT,
                INDICATIVE_PRESENT_CONTINUOUS, INDICATIVE_PAST_CONTINUOUS, INDICATIVE_FUTURE_CONTINUOUS,
                SUBJUNCTIVE_PRESENT, SUBJUNCTIVE_PAST_SIMPLE, SUBJUNCTIVE_PAST_SIMPLE_2, SUBJUNCTIVE_PAST_PERFECT,
                SUBJUNCTIVE_PAST_PLUPERFECT, SUBJUNCTIVE_PAST_PLUPERFECT_2, SUBJUNCTIVE_FUTURE_SIMPLE,
                SUBJUNCTIVE_FUTURE_PERFECT,
            },
            .subjects = {
                {"jo", I}, {"tu", YOU}, {"nosaltres", WE}, {"vosaltres", YOU_ALL}, {"vós", YOU_ALL},
            },
        },
        .classes = {{"ar", 0, 'A'}, {"er", 1, 'E'}, {"re", 1, 'R'}, {"ir", 2, 'I'}},
        .endings = {
            {PARTICIPLE, {"at", "ut", "it"}},
            {GERUND, {"ant", "ent", "int"}},
            {INDICATIVE_PRESENT_SIMPLE, {"o,es,a,em,eu,en", "o,s,,em,eu,en", "eixo,eixes,eix,im,iu,eixen"}},
            {INDICATIVE_PAST_SIMPLE,
             {"í,ares,à,àrem,àreu,aren", "í,eres,é,érem,éreu,eren", "í,ires,í,írem,íreu,iren"}},
            {INDICATIVE_PAST_IMPERFECT,
             {"ava,aves,ava,àvem,àveu,aven", "ia,ies,ia,íem,íeu,ien", "ia,ies,ia,íem,íeu,ien"}},
            {INDICATIVE_FUTURE_SIMPLE,
             {"aré,aràs,arà,arem,areu,aran", "ré,ràs,rà,rem,reu,ran", "iré,iràs,irà,irem,ireu,iran"}},
            {INDICATIVE_CONDITIONAL_SIMPLE,
             {"aria,aries,aria,aríem,aríeu,arien", "ria,ries,ria,ríem,ríeu,rien", "iria,iries,iria,iríem,iríeu,irien"}},
            {SUBJUNCTIVE_PRESENT, {"i,is,i,em,eu,in", "i,is,i,em,eu,in", "eixi,eixis,eixi,im,iu,eixin"}},
            {SUBJUNCTIVE_PAST_SIMPLE,
             {"és,essis,és,éssim,éssiu,essin", "és,essis,és,éssim,éssiu,essin", "ís,issis,ís,íssim,íssiu,issin"}},
        },
        .compounds = {
            {INDICATIVE_PRESENT_PERFECT, {"he,has,ha,hem,heu,han"}},
            {INDICATIVE_PAST_PERFECT, {"havia,havies,havia,havíem,havíeu,havien"}},
            {INDICATIVE_PAST_ANTERIOR, {"haguí,hagueres,hagué,haguérem,haguéreu,hagueren"}},
            {INDICATIVE_PAST_PERIFRASTIC, {"vaig,vas,va,vam,vau,van", INFINITIVE}},
            {INDICATIVE_FUTURE_PERFECT, {"hauré,hauràs,haurà,haurem,haureu,hauran"}},
            {INDICATIVE_CONDITIONAL_PERFECT, {"hauria,hauries,hauria,hauríem,hauríeu,haurien"}},
            {SUBJUNCTIVE_PAST_PERFECT, {"hagi,hagis,hagi,hàgim,hàgiu,hagin"}},
            {SUBJUNCTIVE_PAST_PLUPERFECT, {"hagués,haguessis,hagués,haguéssim,haguéssiu,haguessin"}},
            {INDICATIVE_PRESENT_CONTINUOUS, {"estic,estàs,està,estem,esteu,estan", GERUND}},
            {INDICATIVE_PAST_CONTINUOUS, {"estava,estaves,estava,estàvem,estàveu,estaven", GERUND}},
            {INDICATIVE_FUTURE_CONTINUOUS, {"estaré,estaràs,estarà,estarem,estareu,estaran", GERUND}},
        },
        .same_as = {
            {SUBJUNCTIVE_PAST_SIMPLE_2, SUBJUNCTIVE_PAST_SIMPLE},
            {SUBJUNCTIVE_PAST_PLUPERFECT_2, SUBJUNCTIVE_PAST_PLUPERFECT},
            {SUBJUNCTIVE_FUTURE_SIMPLE, INDICATIVE_FUTURE_SIMPLE},
            {SUBJUNCTIVE_FUTURE_PERFECT, INDICATIVE_FUTURE_PERFECT},
        },
        .spellings = {
            {"cA(?=[eéií])", "qu"},                                 // toquí
            {"gA(?=[eéií])", "gu"},                                 // pagués
            {"(?<=[gq])uA(?=[eéií])", "ü"},                         // adeqüi
            {"jA(?=[eéií])", "g"},                                  // mengí
            {"çA(?=[eéií])", "c"},                                  // comencí
            {"(?<=[aeo])uA", "u"},                                  // creui
            {"(?<=[aeo])iA(?=[ií])", "A"},                          // esglaí
            {"(?<=[aeiou])Ai", "ï"},                                // estudiï
            {"à(?=.*E)", "a"},                                      // planyo
            {"[èé](?=.*E)", "e"},                                   // temo
            {"[òó](?=.*E)", "o"},                                   // corro
            {"E(?=r)", "e"},                                        // temeré
            {"(?<=[cx])E(?=s$)", "e"},                              // vences
            {"cE(?=[ou]|$)", "ç"},                                  // venço
            {"(?<=[aeou])(?<![gq]u)Ii(?!nt|r[éàaií]|re[mu])", "ï"}, // agraïm, but agrairem
        },
        .pronominals = {
            {"-se", "em,et,es,ens,us,es"},
            {"'s", "em,et,es,ens,us,es"},
            {"-me", "em,et,li,ens,us,els", false},
            {"'m", "em,et,li,ens,us,els", false},
        },
        .attach = attach,
    };
    // clang-format on
}

} // namespace

const Conjugator& catalan_conjugator() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The subject names are string views, which outlive tables() because they point at
    // literals.
    static const RomanceConjugator conjugator(tables());
    return conjugator;
}

} // namespace koralu
