// The tables of Galician.
#include "language/conjugation/romance.h"
#include "language/conjugation/stress.h"

namespace koralu {
namespace {

using enum ConjugationTense;
using enum VerbForm;

// Puts the pronoun before a subjunctive and otherwise writes it onto the end of one word of the
// phrase. The phrase comes by value because that word is changed in place.
std::string attach(VerbPhrase phrase, const Clitic& clitic) {
    // Here the pronoun is a word of its own in front of the whole phrase, as in "se lave", and no
    // part of the verb changes.
    if (clitic.is_subjunctive())
        return clitic.pronoun + ' ' + phrase.text();
    // The word that carries the pronoun is the verb itself in a simple tense and the auxiliary in
    // a compound one, so "teño lavado" takes it on "teño". The continuous tenses are the
    // exception: their auxiliary ends in a separate "a", as in "estou a", and the pronoun goes on
    // the infinitive, giving "estou a lavarme". It must stay a reference, or the assignment below
    // would not reach the phrase.
    auto& host = phrase.auxiliary.empty() || clitic.is_continuous() ? phrase.verb : phrase.auxiliary;
    // A form in "mos" loses its s before the reflexive "nos": "lavamos" becomes "lavámonos".
    // Pronouns that are not reflexive leave the s in place.
    const bool shortened = clitic.reflexive && clitic.form == WE && host.ends_with("mos");
    host = append_pronoun(host, shortened ? 1 : 0, clitic.pronoun, Diphthongs::FALLING);
    // Read only now, so that the text contains the host with its pronoun.
    return phrase.text();
}

// The classes "ir" and "ír" share a column and the mark I, so "saír" leaves the stem "sa", and the
// last two spelling rules bring back the sign on the i. The one for ï must come first, because the
// one for í would also match "saIiamos" and give "saíamos" instead of "saïamos". In the imperative
// only the fifth place, YOU_ALL, has an ending. The continuous auxiliaries include their "a" and
// go with the infinitive. Some tenses that are not offered, such as the past imperfect, still have
// endings, as the chosen tense is stored without regard to the language.
RomanceTables tables() {
    // clang-format off
    return {
        .profile = {
            .tenses = {
                INFINITIVE, PARTICIPLE, GERUND, IMPERATIVE, CONJUGATED_INFINITIVE, INDICATIVE_PRESENT_SIMPLE,
                INDICATIVE_PRESENT_PERFECT, INDICATIVE_PAST_SIMPLE, INDICATIVE_PAST_PERFECT,
                INDICATIVE_PAST_SIMPLE_PLUPERFECT, INDICATIVE_FUTURE_SIMPLE, INDICATIVE_FUTURE_PERFECT,
                INDICATIVE_CONDITIONAL_SIMPLE, INDICATIVE_PRESENT_CONTINUOUS, INDICATIVE_PAST_CONTINUOUS,
                INDICATIVE_FUTURE_CONTINUOUS, SUBJUNCTIVE_PRESENT, SUBJUNCTIVE_PAST_SIMPLE, SUBJUNCTIVE_FUTURE_SIMPLE,
            },
            .subjects = {
                {"eu", I}, {"ti", YOU}, {"nós", WE}, {"nosoutros", WE}, {"nosoutras", WE}, {"vós", YOU_ALL},
                {"vosoutros", YOU_ALL}, {"vosoutras", YOU_ALL},
            },
        },
        .classes = {{"ar", 0, 'A'}, {"er", 1, 'E'}, {"ir", 2, 'I'}, {"ír", 2, 'I'}},
        .endings = {
            {PARTICIPLE, {"ado", "ido", "ido"}},
            {GERUND, {"ando", "endo", "indo"}},
            {IMPERATIVE, {",,,,ade,", ",,,,ede,", ",,,,ide,"}},
            {CONJUGATED_INFINITIVE,
             {"ar,ares,ar,armos,ardes,aren", "er,eres,er,ermos,erdes,eren", "ir,ires,ir,irmos,irdes,iren"}},
            {INDICATIVE_PRESENT_SIMPLE, {"o,as,a,amos,ades,an", "o,es,e,emos,edes,en", "o,es,e,imos,ides,en"}},
            {INDICATIVE_PAST_SIMPLE,
             {"ei,aches,ou,amos,astes,aron", "ín,iches,eu,emos,estes,eron", "ín,iches,iu,imos,istes,iron"}},
            {INDICATIVE_PAST_IMPERFECT,
             {"aba,abas,aba,abamos,abades,aban", "ía,ías,ía,iamos,iades,ían", "ía,ías,ía,iamos,iades,ían"}},
            {INDICATIVE_PAST_SIMPLE_PLUPERFECT,
             {"ara,aras,ara,aramos,arades,aran", "era,eras,era,eramos,erades,eran", "ira,iras,ira,iramos,irades,iran"}},
            {INDICATIVE_FUTURE_SIMPLE,
             {"arei,arás,ará,aremos,aredes,arán",
              "erei,erás,erá,eremos,eredes,erán",
              "irei,irás,irá,iremos,iredes,irán"}},
            {INDICATIVE_CONDITIONAL_SIMPLE,
             {"aría,arías,aría,ariamos,ariades,arían",
              "ería,erías,ería,eriamos,eriades,erían",
              "iría,irías,iría,iriamos,iriades,irían"}},
            {SUBJUNCTIVE_PRESENT, {"e,es,e,emos,edes,en", "a,as,a,amos,ades,an", "a,as,a,amos,ades,an"}},
            {SUBJUNCTIVE_PAST_SIMPLE,
             {"ase,ases,ase,ásemos,ásedes,asen", "ese,eses,ese,ésemos,ésedes,esen", "ise,ises,ise,ísemos,ísedes,isen"}},
            {SUBJUNCTIVE_FUTURE_SIMPLE,
             {"ar,ares,ar,armos,ardes,aren", "er,eres,er,ermos,erdes,eren", "ir,ires,ir,irmos,irdes,iren"}},
        },
        .compounds = {
            {INDICATIVE_PRESENT_PERFECT, {"teño,tes,ten,temos,tedes,teñen"}},
            {INDICATIVE_PAST_PERFECT, {"tiña,tiñas,tiña,tiñamos,tiñades,tiñan"}},
            {INDICATIVE_PAST_ANTERIOR, {"tiven,tiveches,tivo,tivemos,tivestes,tiveron"}},
            {INDICATIVE_FUTURE_PERFECT, {"terei,terás,terá,teremos,teredes,terán"}},
            {INDICATIVE_CONDITIONAL_PERFECT, {"tería,terías,tería,teriamos,teriades,terían"}},
            {SUBJUNCTIVE_PAST_PERFECT, {"teña,teñas,teña,teñamos,teñades,teñan"}},
            {SUBJUNCTIVE_PAST_PLUPERFECT, {"tivese,tiveses,tivese,tivésemos,tivésedes,tivesen"}},
            {SUBJUNCTIVE_FUTURE_PERFECT, {"tiver,tiveres,tiver,tivermos,tiverdes,tiveren"}},
            {INDICATIVE_PRESENT_CONTINUOUS, {"estou a,estás a,está a,estamos a,estades a,están a", INFINITIVE}},
            {INDICATIVE_PAST_CONTINUOUS,
             {"estaba a,estabas a,estaba a,estabamos a,estabades a,estaban a", INFINITIVE}},
            {INDICATIVE_FUTURE_CONTINUOUS,
             {"estarei a,estarás a,estará a,estaremos a,estaredes a,estarán a", INFINITIVE}},
        },
        .same_as = {
            {INDICATIVE_PAST_PERIFRASTIC, INDICATIVE_PAST_SIMPLE},
            {SUBJUNCTIVE_PAST_SIMPLE_2, SUBJUNCTIVE_PAST_SIMPLE},
            {SUBJUNCTIVE_PAST_PLUPERFECT_2, SUBJUNCTIVE_PAST_PLUPERFECT},
        },
        .spellings = {
            {"cA(?=e)", "qu"},                                                // busquei
            {"gA(?=e)", "gu"},                                                // xoguei
            {"guA(?=e)", "gü"},                                               // averigüei
            {"zA(?=e)", "c"},                                                 // comecei
            {"c[EI](?=[ao])", "z"},                                           // coñezo
            {"gu[EI](?=[ao])", "g"},                                          // ergo
            {"quI(?=[ao])", "c"},                                             // delinco
            {"(?<![cgq])u[AI](?=(o|[ae][sn]?)$)", "ú"},                       // constitúo
            {"(?<=[ao])[EI](?=[ao])", "i"},                                   // caio
            {"(?<=[aeou])(?<![gq]u)[EI]i(?=a|ra(mos|des)$)", "ï"},            // saïamos, saïramos
            {"(?<=[aeou])(?<![gq]u)[EI]i(?!r(ei|[áíi]|[ae](mos|des)))", "í"}, // saímos, but sairemos
        },
        .pronominals = {
            {"se", "me,te,se,nos,vos,se"},
            {"me", "me,che,lle,nos,vos,lles", false},
        },
        .attach = attach,
    };
    // clang-format on
}

} // namespace

const Conjugator& galician_conjugator() {
    // The initialisation of a local static runs once, even when several threads make the first
    // call together. Later calls only return the reference, without building the tables again.
    static const RomanceConjugator conjugator(tables());
    return conjugator;
}

} // namespace koralu
