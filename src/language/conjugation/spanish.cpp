// The tables of Spanish.
#include "language/conjugation/romance.h"
#include "language/conjugation/stress.h"

namespace koralu {
namespace {

using enum ConjugationTense;
using enum VerbForm;

// By value as RomanceTables::attach has it, for the languages that rework the phrase.
std::string attach(VerbPhrase phrase, const Clitic& clitic) { // NOLINT(performance-unnecessary-value-param)
    // Outside a command the pronoun precedes the auxiliary as well: "me lavo", "me he lavado", "me
    // estoy lavando". A verb that matches the "me" entry is not reflexive, so is_command is false
    // for it even in the imperative. Its verb arrives in the third singular and only the pronoun
    // follows the person: "gustarme" in the present gives "te gusta" for YOU and "le gusta" for
    // HE.
    if (!clitic.is_command())
        return clitic.pronoun + ' ' + phrase.text();
    // "Lavemos" and "lavad" lose their last letter; "id" alone keeps it.
    const bool shortened = clitic.form == WE || (clitic.form == YOU_ALL && phrase.verb != "id");
    // Passing phrase.verb alone loses nothing, because the imperative has no entry in .compounds
    // and so no auxiliary. "lavad" with "os" gives "lavaos". "vestid" gives "vestíos", which needs
    // its accent because an unaccented "io" counts as one syllable. "lava" drops no letter and
    // gives "lávate". RISING puts the stress of "ui" on the i, so "huid" gives "huíos".
    return append_pronoun(phrase.verb, shortened ? 1 : 0, clitic.pronoun, Diphthongs::RISING);
}

// The order of the spellings matters, since a pattern that uses up the mark hides the word from
// those below. "conocEo" must meet the "zc" rule first to give "conozco"; "vencEo" has no vowel
// before its c, falls through to the next rule and gives "venzo". "ír" needs its own class because
// ends_with compares bytes, and "oír" does not end in "ir"; it shares column 2. The imperative
// rows hold text only for YOU_ALL, and the empty places make simple borrow the rest: "lava" from
// the present, "lave" from the present subjunctive.
RomanceTables tables() {
    // clang-format off
    return {
        .profile = {
            .tenses = {
                INFINITIVE, PARTICIPLE, GERUND, IMPERATIVE, INDICATIVE_PRESENT_SIMPLE, INDICATIVE_PRESENT_PERFECT,
                INDICATIVE_PAST_SIMPLE, INDICATIVE_PAST_PERFECT, INDICATIVE_PAST_IMPERFECT, INDICATIVE_PAST_ANTERIOR,
                INDICATIVE_FUTURE_SIMPLE, INDICATIVE_FUTURE_PERFECT, INDICATIVE_CONDITIONAL_SIMPLE,
                INDICATIVE_CONDITIONAL_PERFECT, INDICATIVE_PRESENT_CONTINUOUS, INDICATIVE_PAST_CONTINUOUS,
                INDICATIVE_FUTURE_CONTINUOUS, SUBJUNCTIVE_PRESENT, SUBJUNCTIVE_PAST_SIMPLE, SUBJUNCTIVE_PAST_SIMPLE_2,
                SUBJUNCTIVE_PAST_PERFECT, SUBJUNCTIVE_PAST_PLUPERFECT, SUBJUNCTIVE_PAST_PLUPERFECT_2,
                SUBJUNCTIVE_FUTURE_SIMPLE, SUBJUNCTIVE_FUTURE_PERFECT,
            },
            .subjects = {
                {"yo", I}, {"tú", YOU}, {"vos", YOU}, {"nosotros", WE}, {"nosotras", WE}, {"vosotros", YOU_ALL},
                {"vosotras", YOU_ALL},
            },
        },
        .classes = {{"ar", 0, 'A'}, {"er", 1, 'E'}, {"ir", 2, 'I'}, {"ír", 2, 'I'}},
        .endings = {
            {PARTICIPLE, {"ado", "ido", "ido"}},
            {GERUND, {"ando", "iendo", "iendo"}},
            {IMPERATIVE, {",,,,ad,", ",,,,ed,", ",,,,id,"}},
            {INDICATIVE_PRESENT_SIMPLE, {"o,as,a,amos,áis,an", "o,es,e,emos,éis,en", "o,es,e,imos,ís,en"}},
            {INDICATIVE_PAST_SIMPLE,
             {"é,aste,ó,amos,asteis,aron", "í,iste,ió,imos,isteis,ieron", "í,iste,ió,imos,isteis,ieron"}},
            {INDICATIVE_PAST_IMPERFECT,
             {"aba,abas,aba,ábamos,abais,aban", "ía,ías,ía,íamos,íais,ían", "ía,ías,ía,íamos,íais,ían"}},
            {INDICATIVE_FUTURE_SIMPLE,
             {"aré,arás,ará,aremos,aréis,arán", "eré,erás,erá,eremos,eréis,erán", "iré,irás,irá,iremos,iréis,irán"}},
            {INDICATIVE_CONDITIONAL_SIMPLE,
             {"aría,arías,aría,aríamos,aríais,arían",
              "ería,erías,ería,eríamos,eríais,erían",
              "iría,irías,iría,iríamos,iríais,irían"}},
            {SUBJUNCTIVE_PRESENT, {"e,es,e,emos,éis,en", "a,as,a,amos,áis,an", "a,as,a,amos,áis,an"}},
            {SUBJUNCTIVE_PAST_SIMPLE,
             {"ara,aras,ara,áramos,arais,aran",
              "iera,ieras,iera,iéramos,ierais,ieran",
              "iera,ieras,iera,iéramos,ierais,ieran"}},
            {SUBJUNCTIVE_PAST_SIMPLE_2,
             {"ase,ases,ase,ásemos,aseis,asen",
              "iese,ieses,iese,iésemos,ieseis,iesen",
              "iese,ieses,iese,iésemos,ieseis,iesen"}},
            {SUBJUNCTIVE_FUTURE_SIMPLE,
             {"are,ares,are,áremos,areis,aren",
              "iere,ieres,iere,iéremos,iereis,ieren",
              "iere,ieres,iere,iéremos,iereis,ieren"}},
        },
        .compounds = {
            {INDICATIVE_PRESENT_PERFECT, {"he,has,ha,hemos,habéis,han"}},
            {INDICATIVE_PAST_PERFECT, {"había,habías,había,habíamos,habíais,habían"}},
            {INDICATIVE_PAST_ANTERIOR, {"hube,hubiste,hubo,hubimos,hubisteis,hubieron"}},
            {INDICATIVE_FUTURE_PERFECT, {"habré,habrás,habrá,habremos,habréis,habrán"}},
            {INDICATIVE_CONDITIONAL_PERFECT, {"habría,habrías,habría,habríamos,habríais,habrían"}},
            {SUBJUNCTIVE_PAST_PERFECT, {"haya,hayas,haya,hayamos,hayáis,hayan"}},
            {SUBJUNCTIVE_PAST_PLUPERFECT, {"hubiera,hubieras,hubiera,hubiéramos,hubierais,hubieran"}},
            {SUBJUNCTIVE_PAST_PLUPERFECT_2, {"hubiese,hubieses,hubiese,hubiésemos,hubieseis,hubiesen"}},
            {SUBJUNCTIVE_FUTURE_PERFECT, {"hubiere,hubieres,hubiere,hubiéremos,hubiereis,hubieren"}},
            {INDICATIVE_PRESENT_CONTINUOUS, {"estoy,estás,está,estamos,estáis,están", GERUND}},
            {INDICATIVE_PAST_CONTINUOUS, {"estaba,estabas,estaba,estábamos,estabais,estaban", GERUND}},
            {INDICATIVE_FUTURE_CONTINUOUS, {"estaré,estarás,estará,estaremos,estaréis,estarán", GERUND}},
        },
        .same_as = {
            {INDICATIVE_PAST_PERIFRASTIC, INDICATIVE_PAST_SIMPLE},
        },
        .spellings = {
            {"cA(?=[eé])", "qu"},                         // busqué
            {"gA(?=[eé])", "gu"},                         // pagué
            {"guA(?=[eé])", "gü"},                        // averigüé
            {"zA(?=[eé])", "c"},                          // cacé
            {"(?<![cgq])uA(?=(o|[ae][sn]?)$)", "ú"},      // actúo
            {"g[EI](?=[aáo])", "j"},                      // cojo
            {"guI(?=[aáo])", "g"},                        // distingo
            {"quI(?=[aáo])", "c"},                        // delinco
            {"(?<=[aeou])c[EI](?=[aáo])", "zc"},          // conozco
            {"c[EI](?=[aáo])", "z"},                      // venzo
            {"(?<=ñ|ll)[EI]i(?=[eéó])", ""},              // gruñó
            {"(?<![gq])uI(i?(?=[eéó])|(?=[aáo]))", "uy"}, // huyo, huyó
            {"(?<=[aeo])[EI]i(?=[eéó])", "y"},            // leyó
            {"(?<=[aeo])[EI]i(?=[dms])", "í"},            // leído
        },
        .pronominals = {
            {"se", "me,te,se,nos,os,se"},
            {"me", "me,te,le,nos,os,les", false},
        },
        .attach = attach,
    };
    // clang-format on
}

} // namespace

// Callers share one conjugator. Its methods are const and take the irregular verbs as an argument,
// so no call leaves anything behind for the next.
const Conjugator& spanish_conjugator() {
    // The tables and their compiled patterns are set up on the first call. A malformed pattern
    // would therefore make Glib::Regex::create throw here, at first use, and not at program start.
    static const RomanceConjugator conjugator(tables());
    return conjugator;
}

} // namespace koralu
