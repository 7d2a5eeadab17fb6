// The tables of Italian.
#include "language/conjugation/romance.h"

namespace koralu {
namespace {

using enum ConjugationTense;
using enum VerbForm;

// An h is silent.
bool starts_with_vowel_sound(const std::string& word) {
    // Counting h as a vowel sound lets "la" shorten before forms of "avere": "ce la" and "ho" give
    // "ce l'ho".
    return Glib::Regex::match_simple("^[aeiouàèéìòùh]", word);
}

// A pronoun in front of a word loses its vowel where speech runs them together: "c'è", "se n'è andato", "ce l'ho".
// The "ci" that stands for "noi" keeps it: "ci eravamo lavati".
std::string before(const Clitic& clitic, const std::string& word) {
    const auto& pronoun = clitic.pronoun;
    // Each pronoun has its own condition: "la" shortens before any vowel sound, "ne" only before
    // è, and "ci" before e or è, as in "c'era". The last case tests the suffix and not the
    // pronoun, because the reflexive "si" also yields "ci" for WE and must keep its vowel. The
    // word is the start of the whole phrase, so in a compound tense the auxiliary decides.
    const bool elided = (pronoun.ends_with("la") && starts_with_vowel_sound(word)) ||
                        (pronoun.ends_with("ne") && word.starts_with("è")) ||
                        (clitic.suffix == "ci" && Glib::Regex::match_simple("^[eè]", word));
    // Dropping one byte is enough, since the vowel lost is a plain a, e or i.
    return elided ? pronoun.substr(0, pronoun.size() - 1) + '\'' + word : pronoun + ' ' + word;
}

// Works on its own copy of the phrase, in which it may rewrite the last letter of the verb. The
// agreement of the participle has to come first, because the branch that puts the pronouns in
// front reads the finished text.
std::string attach(VerbPhrase phrase, const Clitic& clitic) {
    // What "la" stands for is feminine, and the participle agrees with it: "ce l'ho fatta", "ce la siamo cavata".
    if (clitic.pronoun.ends_with("la") && !phrase.auxiliary.empty() && !clitic.is_continuous())
        phrase.verb.back() = 'a';
    // The pronouns follow a gerund and a command, but the polite commands are subjunctives and keep them in front.
    const bool follows = clitic.tense == GERUND || (clitic.is_command() && clitic.form != HE && clitic.form != THEY);
    // The polite forms HE and THEY leave here, as in "si lavi", along with all tenses other than
    // the gerund and the imperative.
    if (!follows)
        return before(clitic, phrase.text());
    // After the verb the pronouns are one word, and a shortened command doubles their consonant: "fa'", "fatti",
    // "vattene".
    auto pronoun = clitic.pronoun;
    // Pairs such as "te ne" are stored with a space for use in front of the verb, and here they
    // become "tene".
    std::erase(pronoun, ' ');
    // The apostrophe is overwritten by the first consonant of the pronoun: "va'" becomes "vat",
    // and with "tene" that makes "vattene".
    if (phrase.verb.ends_with('\''))
        phrase.verb.back() = pronoun.front();
    // The verb alone is enough, since a gerund or a command has no auxiliary.
    return phrase.verb + pronoun;
}

// The are verbs take their future in "erò", like the ere verbs, and the spelling rules mend the
// seam: "mangiAerò" loses its "iA" and gives "mangerò", while "cercAerò" gets an h and gives
// "cercherò". The essere table repeats the seven perfect tenses with the other auxiliary; the
// continuous ones are absent because they are built with "stare". "lui", "chi", "noi" and "voi"
// must be listed as subjects, or their final i would make them plural. Among the pronominals, a
// list of six changes with the person, while a single entry such as "ce la" serves them all.
RomanceTables tables() {
    // clang-format off
    return {
        .profile = {
            .tenses = {
                INFINITIVE, PARTICIPLE, GERUND, IMPERATIVE, INDICATIVE_PRESENT_SIMPLE, INDICATIVE_PRESENT_PERFECT,
                INDICATIVE_PAST_SIMPLE, INDICATIVE_PAST_PERFECT, INDICATIVE_PAST_IMPERFECT, INDICATIVE_PAST_ANTERIOR,
                INDICATIVE_FUTURE_SIMPLE, INDICATIVE_FUTURE_PERFECT, INDICATIVE_CONDITIONAL_SIMPLE,
                INDICATIVE_CONDITIONAL_PERFECT, INDICATIVE_PRESENT_CONTINUOUS, INDICATIVE_PAST_CONTINUOUS,
                INDICATIVE_FUTURE_CONTINUOUS, SUBJUNCTIVE_PRESENT, SUBJUNCTIVE_PAST_SIMPLE, SUBJUNCTIVE_PAST_PERFECT,
                SUBJUNCTIVE_PAST_PLUPERFECT,
            },
            .subjects = {
                {"io", I}, {"tu", YOU}, {"lui", HE}, {"lei", HE}, {"egli", HE}, {"chi", HE}, {"noi", WE},
                {"voi", YOU_ALL}, {"loro", THEY}, {"esse", THEY},
            },
            .plural_letter = 'i',
        },
        .classes = {{"are", 0, 'A'}, {"ere", 1, 'E'}, {"ire", 2, 'I'}},
        .endings = {
            {PARTICIPLE, {"ato", "uto", "ito"}},
            {GERUND, {"ando", "endo", "endo"}},
            {IMPERATIVE, {",a,,,,", "", ""}},
            {INDICATIVE_PRESENT_SIMPLE,
             {"o,i,a,iamo,ate,ano", "o,i,e,iamo,ete,ono", "isco,isci,isce,iamo,ite,iscono"}},
            {INDICATIVE_PAST_SIMPLE,
             {"ai,asti,ò,ammo,aste,arono", "ei,esti,é,emmo,este,erono", "ii,isti,ì,immo,iste,irono"}},
            {INDICATIVE_PAST_IMPERFECT,
             {"avo,avi,ava,avamo,avate,avano", "evo,evi,eva,evamo,evate,evano", "ivo,ivi,iva,ivamo,ivate,ivano"}},
            {INDICATIVE_FUTURE_SIMPLE,
             {"erò,erai,erà,eremo,erete,eranno", "erò,erai,erà,eremo,erete,eranno", "irò,irai,irà,iremo,irete,iranno"}},
            {INDICATIVE_CONDITIONAL_SIMPLE,
             {"erei,eresti,erebbe,eremmo,ereste,erebbero",
              "erei,eresti,erebbe,eremmo,ereste,erebbero",
              "irei,iresti,irebbe,iremmo,ireste,irebbero"}},
            {SUBJUNCTIVE_PRESENT, {"i,i,i,iamo,iate,ino", "a,a,a,iamo,iate,ano", "isca,isca,isca,iamo,iate,iscano"}},
            {SUBJUNCTIVE_PAST_SIMPLE,
             {"assi,assi,asse,assimo,aste,assero",
              "essi,essi,esse,essimo,este,essero",
              "issi,issi,isse,issimo,iste,issero"}},
        },
        .command_from = YOU,
        .compounds = {
            {INDICATIVE_PRESENT_PERFECT, {"ho,hai,ha,abbiamo,avete,hanno"}},
            {INDICATIVE_PAST_PERFECT, {"avevo,avevi,aveva,avevamo,avevate,avevano"}},
            {INDICATIVE_PAST_ANTERIOR, {"ebbi,avesti,ebbe,avemmo,aveste,ebbero"}},
            {INDICATIVE_FUTURE_PERFECT, {"avrò,avrai,avrà,avremo,avrete,avranno"}},
            {INDICATIVE_CONDITIONAL_PERFECT, {"avrei,avresti,avrebbe,avremmo,avreste,avrebbero"}},
            {SUBJUNCTIVE_PAST_PERFECT, {"abbia,abbia,abbia,abbiamo,abbiate,abbiano"}},
            {SUBJUNCTIVE_PAST_PLUPERFECT, {"avessi,avessi,avesse,avessimo,aveste,avessero"}},
            {INDICATIVE_PRESENT_CONTINUOUS, {"sto,stai,sta,stiamo,state,stanno", GERUND}},
            {INDICATIVE_PAST_CONTINUOUS, {"stavo,stavi,stava,stavamo,stavate,stavano", GERUND}},
            {INDICATIVE_FUTURE_CONTINUOUS, {"starò,starai,starà,staremo,starete,staranno", GERUND}},
        },
        .essere = {
            {INDICATIVE_PRESENT_PERFECT, "sono,sei,è,siamo,siete,sono"},
            {INDICATIVE_PAST_PERFECT, "ero,eri,era,eravamo,eravate,erano"},
            {INDICATIVE_PAST_ANTERIOR, "fui,fosti,fu,fummo,foste,furono"},
            {INDICATIVE_FUTURE_PERFECT, "sarò,sarai,sarà,saremo,sarete,saranno"},
            {INDICATIVE_CONDITIONAL_PERFECT, "sarei,saresti,sarebbe,saremmo,sareste,sarebbero"},
            {SUBJUNCTIVE_PAST_PERFECT, "sia,sia,sia,siamo,siate,siano"},
            {SUBJUNCTIVE_PAST_PLUPERFECT, "fossi,fossi,fosse,fossimo,foste,fossero"},
        },
        .same_as = {
            {INDICATIVE_PAST_PERIFRASTIC, INDICATIVE_PAST_SIMPLE},
            {SUBJUNCTIVE_PAST_SIMPLE_2, SUBJUNCTIVE_PAST_SIMPLE},
            {SUBJUNCTIVE_PAST_PLUPERFECT_2, SUBJUNCTIVE_PAST_PLUPERFECT},
            {SUBJUNCTIVE_FUTURE_SIMPLE, INDICATIVE_FUTURE_SIMPLE},
            {SUBJUNCTIVE_FUTURE_PERFECT, INDICATIVE_FUTURE_PERFECT},
        },
        .spellings = {
            {"(?<=[cg])iA(?=e)", ""},    // mangerò
            {"iA(?=i)", ""},             // studi
            {"(?<=[cg])A(?=[ei])", "h"}, // cerchi
            {"cE(?=u)", "ci"},           // conosciuto
        },
        .pronominals = {
            {"si", "mi,ti,si,ci,vi,si"},
            {.suffix = "sene", .pronouns = "me ne,te ne,se ne,ce ne,ve ne,se ne", .follows = "r"},
            {.suffix = "sela", .pronouns = "me la,te la,se la,ce la,ve la,se la", .follows = "r"},
            {.suffix = "cela", .pronouns = "ce la", .takes_essere = false, .follows = "r", .joins_gerund = true},
            {.suffix = "ci", .pronouns = "ci", .takes_essere = false, .follows = "r", .joins_gerund = true},
            {.suffix = "ne", .pronouns = "ne", .takes_essere = false, .follows = "r", .joins_gerund = true},
        },
        .elided = {"re", "e"},
        .attach = attach,
    };
    // clang-format on
}

} // namespace

const Conjugator& italian_conjugator() {
    // The tables are moved into the conjugator on the first call. Conjugation keeps only a pointer
    // to it while it works, which is sound because a local static lives until the program ends.
    static const RomanceConjugator conjugator(tables());
    return conjugator;
}

} // namespace koralu
