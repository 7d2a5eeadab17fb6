// The tables of Portuguese.
#include "language/conjugation/romance.h"

namespace koralu {
namespace {

using enum ConjugationTense;
using enum VerbForm;

// conjugate calls this once the bare form is built, though not for a participle or a gerund. The
// pronoun is written into one word of the phrase, and text() then joins the words.
std::string attach(VerbPhrase phrase, const Clitic& clitic) {
    // A subjunctive takes the pronoun before the whole phrase: "me lave", "me tenha lavado".
    // is_subjunctive compares enum positions, so no other tense may follow SUBJUNCTIVE_PRESENT in
    // ConjugationTense.
    if (clitic.is_subjunctive())
        return clitic.pronoun + ' ' + phrase.text();
    // host has to be a reference, since the final text() reads the phrase. A perfect tense hangs
    // the pronoun on the auxiliary, "tenho-me lavado"; a continuous one on the gerund, "estou
    // lavando-me"; a simple tense has only the verb.
    auto& host = phrase.auxiliary.empty() || clitic.is_continuous() ? phrase.verb : phrase.auxiliary;
    const auto tense = clitic.tense;
    // The perfect tenses belong here too, because their auxiliary is itself a future or
    // conditional form: "terei lavado" becomes "ter-me-ei lavado".
    const bool splits = tense == INDICATIVE_FUTURE_SIMPLE || tense == INDICATIVE_FUTURE_PERFECT ||
                        tense == INDICATIVE_CONDITIONAL_SIMPLE || tense == INDICATIVE_CONDITIONAL_PERFECT;
    // The search runs from the back because no ending in these rows has an r after the
    // infinitive's own, while a verb such as "largar" has an earlier one. In "lavarei" rfind gives
    // 4, so "-me-" goes in at 5. A final "mos" stays whole in this branch: "lavar-nos-emos".
    if (splits) {
        // The pronoun goes between the infinitive and the ending: "lavar-me-ei".
        host.insert(host.rfind('r') + 1, '-' + clitic.pronoun + '-');
    } else {
        // The s goes whether the host is the verb or the auxiliary: "lavamos" gives "lavamo-nos",
        // "temos lavado" gives "temo-nos lavado".
        if (host.ends_with("mos"))
            host.pop_back();
        // The hyphen must be written here: parse strips the suffix "-se" with its hyphen, and the
        // row of pronouns holds bare words.
        host += '-' + clitic.pronoun;
    }
    return phrase.text();
}

// Rows must keep the order of VerbForm, because pick_form counts commas; the single item of a
// participle or gerund serves every form. The three texts of a tense are indexed by the column in
// .classes. Spellings run from top to bottom: "passeAo" becomes "passeio", while "passeAamos"
// fails that pattern's end anchor and merely loses its mark, giving "passeamos". With .essere left
// empty, a compound tense takes its auxiliary from .compounds whatever the verb.
RomanceTables tables() {
    // clang-format off
    return {
        .profile = {
            .tenses = {
                INFINITIVE, PARTICIPLE, GERUND, IMPERATIVE, INDICATIVE_PRESENT_SIMPLE, INDICATIVE_PRESENT_PERFECT,
                INDICATIVE_PAST_SIMPLE, INDICATIVE_PAST_SIMPLE_PLUPERFECT, INDICATIVE_PAST_PERFECT,
                INDICATIVE_PAST_IMPERFECT, INDICATIVE_FUTURE_SIMPLE, INDICATIVE_FUTURE_PERFECT,
                INDICATIVE_CONDITIONAL_SIMPLE, INDICATIVE_CONDITIONAL_PERFECT, INDICATIVE_PRESENT_CONTINUOUS,
                INDICATIVE_PAST_CONTINUOUS, INDICATIVE_FUTURE_CONTINUOUS, SUBJUNCTIVE_PRESENT,
                SUBJUNCTIVE_PAST_SIMPLE, SUBJUNCTIVE_PAST_PERFECT, SUBJUNCTIVE_PAST_PLUPERFECT,
                SUBJUNCTIVE_FUTURE_SIMPLE, SUBJUNCTIVE_FUTURE_PERFECT,
            },
            .subjects = {
                {"eu", I}, {"tu", YOU}, {"nós", WE}, {"vós", YOU_ALL},
            },
        },
        .classes = {{"ar", 0, 'A'}, {"er", 1, 'E'}, {"ir", 2, 'I'}},
        .endings = {
            {PARTICIPLE, {"ado", "ido", "ido"}},
            {GERUND, {"ando", "endo", "indo"}},
            {IMPERATIVE, {",,,,ai,", ",,,,ei,", ",,,,i,"}},
            {INDICATIVE_PRESENT_SIMPLE, {"o,as,a,amos,ais,am", "o,es,e,emos,eis,em", "o,es,e,imos,is,em"}},
            {INDICATIVE_PAST_SIMPLE,
             {"ei,aste,ou,amos,astes,aram", "i,este,eu,emos,estes,eram", "i,iste,iu,imos,istes,iram"}},
            {INDICATIVE_PAST_IMPERFECT,
             {"ava,avas,ava,ávamos,áveis,avam", "ia,ias,ia,íamos,íeis,iam", "ia,ias,ia,íamos,íeis,iam"}},
            {INDICATIVE_PAST_SIMPLE_PLUPERFECT,
             {"ara,aras,ara,áramos,áreis,aram", "era,eras,era,êramos,êreis,eram", "ira,iras,ira,íramos,íreis,iram"}},
            {INDICATIVE_FUTURE_SIMPLE,
             {"arei,arás,ará,aremos,areis,arão", "erei,erás,erá,eremos,ereis,erão", "irei,irás,irá,iremos,ireis,irão"}},
            {INDICATIVE_CONDITIONAL_SIMPLE,
             {"aria,arias,aria,aríamos,aríeis,ariam",
              "eria,erias,eria,eríamos,eríeis,eriam",
              "iria,irias,iria,iríamos,iríeis,iriam"}},
            {SUBJUNCTIVE_PRESENT, {"e,es,e,emos,eis,em", "a,as,a,amos,ais,am", "a,as,a,amos,ais,am"}},
            {SUBJUNCTIVE_PAST_SIMPLE,
             {"asse,asses,asse,ássemos,ásseis,assem",
              "esse,esses,esse,êssemos,êsseis,essem",
              "isse,isses,isse,íssemos,ísseis,issem"}},
            {SUBJUNCTIVE_FUTURE_SIMPLE,
             {"ar,ares,ar,armos,ardes,arem", "er,eres,er,ermos,erdes,erem", "ir,ires,ir,irmos,irdes,irem"}},
        },
        .compounds = {
            {INDICATIVE_PRESENT_PERFECT, {"tenho,tens,tem,temos,tendes,têm"}},
            {INDICATIVE_PAST_PERFECT, {"tinha,tinhas,tinha,tínhamos,tínheis,tinham"}},
            {INDICATIVE_FUTURE_PERFECT, {"terei,terás,terá,teremos,tereis,terão"}},
            {INDICATIVE_CONDITIONAL_PERFECT, {"teria,terias,teria,teríamos,teríeis,teriam"}},
            {SUBJUNCTIVE_PAST_PERFECT, {"tenha,tenhas,tenha,tenhamos,tenhais,tenham"}},
            {SUBJUNCTIVE_PAST_PLUPERFECT, {"tivesse,tivesses,tivesse,tivéssemos,tivésseis,tivessem"}},
            {SUBJUNCTIVE_FUTURE_PERFECT, {"tiver,tiveres,tiver,tivermos,tiverdes,tiverem"}},
            {INDICATIVE_PRESENT_CONTINUOUS, {"estou,estás,está,estamos,estais,estão", GERUND}},
            {INDICATIVE_PAST_CONTINUOUS, {"estava,estavas,estava,estávamos,estáveis,estavam", GERUND}},
            {INDICATIVE_FUTURE_CONTINUOUS, {"estarei,estarás,estará,estaremos,estareis,estarão", GERUND}},
        },
        .same_as = {
            {INDICATIVE_PAST_ANTERIOR, INDICATIVE_PAST_PERFECT},
            {INDICATIVE_PAST_PERIFRASTIC, INDICATIVE_PAST_SIMPLE},
            {SUBJUNCTIVE_PAST_SIMPLE_2, SUBJUNCTIVE_PAST_SIMPLE},
            {SUBJUNCTIVE_PAST_PLUPERFECT_2, SUBJUNCTIVE_PAST_PLUPERFECT},
        },
        .spellings = {
            {"cA(?=e)", "qu"},                                                // fiquei
            {"gA(?=e)", "gu"},                                                // jogue
            {"çA(?=e)", "c"},                                                 // comecei
            {"eA(?=(o|[ae][sm]?)$)", "ei"},                                   // passeio
            {"c[EI](?=[ao])", "ç"},                                           // conheço
            {"g[EI](?=[ao])", "j"},                                           // protejo
            {"gu[EI](?=[ao])", "g"},                                          // ergo
            {"aI(?=[ao])", "ai"},                                             // saia
            {"(?<=[au])(?<![gq]u)Ie(?=s?$)", "i"},                            // sais, conclui
            {"oEe(?=s?$)", "ói"},                                             // mói
            {"uzIe$", "uz"},                                                  // produz
            {"(?<=[aou])(?<![gq]u)[EI]i(?!u|ndo|r(?!(a[sm]?|e[sm])$))", "í"}, // saímos, but sairemos
        },
        .pronominals = {
            {"-se", "me,te,se,nos,vos,se"},
        },
        .attach = attach,
    };
    // clang-format on
}

} // namespace

const Conjugator& portuguese_conjugator() {
    // Built on the first call, which compiles the spelling patterns once, and kept until the
    // program ends, so the returned reference stays valid between calls.
    static const RomanceConjugator conjugator(tables());
    return conjugator;
}

} // namespace koralu
