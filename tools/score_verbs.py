#!/usr/bin/env python3
"""Scores the conjugation of each language's commonest verbs against the paradigms of Debian's translation data.

The paradigms serve only as a reference to measure by; nothing from them goes into our tables. The commonest verbs are
found by lemmatising the word counts of onboard-data; Catalan and Galician, which have no counts, take the Spanish
ranks through the bilingual dictionaries. A form counts as right when it is the form that the reference generates, or
a form that the reference's analyser reads as the same verb, tense and person (a variant such as "devo" or "debbo").

Needs lt-proc (Debian's lttoolbox) and a built koralu-conjugate:

    tools/score_verbs.py build/bin/koralu-conjugate [--wrong] [language...]
"""

import argparse
import re
import shutil
import subprocess
import sys
from collections import Counter, defaultdict
from dataclasses import dataclass
from pathlib import Path

PACKAGES = ["onboard-data", "apertium-spa-cat", "apertium-es-gl", "apertium-es-pt", "apertium-spa-ita",
            "apertium-eng-spa"]
APERTIUM = Path("usr/share/apertium")


@dataclass
class Language:
    analyser: str
    generator: str
    counts: tuple = ()       # The onboard-data models that count its words,
    ranked_from: tuple = ()  # or a language that does, and the bilingual dictionary from it.


LANGUAGES = {
    "es": Language("apertium-spa-cat/spa-cat.automorf.bin", "apertium-spa-cat/cat-spa.autogen.bin", ("es_ES",)),
    "ca": Language("apertium-spa-cat/cat-spa.automorf.bin", "apertium-spa-cat/spa-cat.autogen.bin",
                   ranked_from=("es", "apertium-spa-cat/spa-cat.autobil.bin")),
    "gl": Language("apertium-es-gl/gl-es.automorf.bin", "apertium-es-gl/es-gl.autogen.bin",
                   ranked_from=("es", "apertium-es-gl/es-gl.autobil.bin")),
    "pt": Language("apertium-es-pt/pt-es.automorf.bin", "apertium-es-pt/es-pt.autogen.bin", ("pt_PT",)),
    "it": Language("apertium-spa-ita/ita-spa.automorf.bin", "apertium-spa-ita/spa-ita.autogen.bin", ("it_IT",)),
    "en": Language("apertium-eng-spa/eng-spa.automorf.bin", "apertium-eng-spa/spa-eng.autogen.bin",
                   ("en_GB", "en_US")),
}

PERSONS = ["<p1><sg>", "<p2><sg>", "<p3><sg>", "<p1><pl>", "<p2><pl>", "<p3><pl>"]
ONE_FORM = ["<m><sg>"]

# Our tense ids of one word, and the reference's tags for them. The imperative has no first singular.
TENSES = {
    "participle": ("<pp>", ONE_FORM),
    "gerund": ("<ger>", [""]),
    "imperative": ("<imp>", [None] + PERSONS[1:]),
    "conjugated_infinitive": ("<infps>", PERSONS),
    "present_simple": ("<pri>", PERSONS),
    "past_simple": ("<ifi>", PERSONS),
    "past_imperfect": ("<pii>", PERSONS),
    "past_simple_pluperfect": ("<pmp>", PERSONS),
    "future_simple": ("<fti>", PERSONS),
    "conditional_simple": ("<cni>", PERSONS),
    "subjunctive_present": ("<prs>", PERSONS),
    "subjunctive_past_simple": ("<pis>", PERSONS),
    "subjunctive_past_simple_2": ("<pis>", PERSONS),
    "subjunctive_future_simple": ("<fts>", PERSONS),
}

# The tenses that each language offers and that are one word in it.
OFFERED = {
    "es": ["participle", "gerund", "imperative", "present_simple", "past_simple", "past_imperfect", "future_simple",
           "conditional_simple", "subjunctive_present", "subjunctive_past_simple", "subjunctive_past_simple_2",
           "subjunctive_future_simple"],
    "ca": ["participle", "gerund", "imperative", "present_simple", "past_simple", "past_imperfect", "future_simple",
           "conditional_simple", "subjunctive_present", "subjunctive_past_simple"],
    "gl": ["participle", "gerund", "imperative", "conjugated_infinitive", "present_simple", "past_simple",
           "past_simple_pluperfect", "future_simple", "conditional_simple", "subjunctive_present",
           "subjunctive_past_simple", "subjunctive_future_simple"],
    "pt": ["participle", "gerund", "imperative", "present_simple", "past_simple", "past_simple_pluperfect",
           "past_imperfect", "future_simple", "conditional_simple", "subjunctive_present", "subjunctive_past_simple",
           "subjunctive_future_simple"],
    "it": ["participle", "gerund", "imperative", "present_simple", "past_simple", "past_imperfect", "future_simple",
           "conditional_simple", "subjunctive_present", "subjunctive_past_simple"],
    "en": ["participle", "gerund", "present_simple", "past_simple"],
}
ENGLISH_TAGS = {"participle": "<pp>", "gerund": "<ger>", "present_simple": "<pri>", "past_simple": "<past>"}

# Where the reference follows another standard than ours, its form is not counted: the Portuguese data takes the
# second plural of the imperative from "vocês".
NOT_COUNTED = {("pt", "imperative", 4)}

VERB_TAGS = ("<vblex>", "<vbser>", "<vbhaver>", "<vbmod>", "<vaux>")
LEMMA = re.compile(r"[a-zà-ÿ]+")


def unpack(folder):
    """Unpacks the packages once into the folder, as the build does, and returns the folder that stands for "/"."""
    folder.mkdir(parents=True, exist_ok=True)
    for package in PACKAGES:
        mark = folder / f"{package}.unpacked"
        if mark.exists():
            continue
        subprocess.run(["apt-get", "-qq", "-o", "APT::Sandbox::User=root", "download", package], cwd=folder,
                       check=True)
        archive = next(folder.glob(f"{package}_*.deb"))
        subprocess.run(["dpkg-deb", "-x", archive, folder / "root"], check=True)
        archive.unlink()
        mark.touch()
    return folder / "root"


def lt_proc(options, transducer, items):
    """One line of output for each item."""
    text = "".join(f"{item}\n" for item in items)
    done = subprocess.run(["lt-proc", *options, transducer], input=text, capture_output=True, text=True, check=True)
    lines = done.stdout.split("\n")[: len(items)]
    assert len(lines) == len(items), "lt-proc lost a line"
    return lines


def readings(line):
    """The analyses of one analysed word: "^sono/essere<vbser><pri><p1><sg>/...$"."""
    return line.strip().strip("^$").split("/")[1:]


def counted_verbs(root, code):
    """{(lemma, tag): count} over the language's counted words."""
    language = LANGUAGES[code]
    counts = Counter()
    for model in language.counts:
        for line in (root / "usr/share/onboard/models" / f"{model}.lm").read_text(encoding="utf-8").splitlines():
            count, _, word = line.partition(" ")
            if count.isdigit() and LEMMA.fullmatch(word.lower()):
                counts[word.lower()] += int(count)
    words = list(counts)
    verbs = Counter()
    for word, analysis in zip(words, lt_proc([], root / APERTIUM / language.analyser, words)):
        lemmas = set()
        for reading in readings(analysis):
            lemma, _, tags = reading.partition("<")
            tag = "<" + tags.split(">")[0] + ">"
            if tag in VERB_TAGS and LEMMA.fullmatch(lemma):
                lemmas.add((lemma, tag))
        for lemma in lemmas:
            verbs[lemma] += counts[word] / len(lemmas)
    return verbs


def commonest_verbs(root, code, many):
    language = LANGUAGES[code]
    if language.counts:
        return [verb for verb, _ in counted_verbs(root, code).most_common(many)]
    source, dictionary = language.ranked_from
    ranked = [verb for verb, _ in counted_verbs(root, source).most_common(many * 2)]
    verbs = []
    for line in lt_proc(["-b"], root / APERTIUM / dictionary, [f"^{lemma}{tag}$" for lemma, tag in ranked]):
        for reading in readings(line)[:1]:
            lemma, _, tags = reading.lstrip("@").partition("<")
            tag = "<" + tags.split(">")[0] + ">"
            if not reading.startswith("@") and LEMMA.fullmatch(lemma) and (lemma, tag) not in verbs:
                verbs.append((lemma, tag))
    return verbs[:many]


@dataclass
class Cell:
    verb: str
    tag: str
    tense: str
    index: int
    tags: list  # The reference's tags, tried in turn.


def cells(code, verbs):
    for lemma, tag in verbs:
        for tense in OFFERED[code]:
            tense_tag, persons = TENSES[tense]
            if code == "en":
                tense_tag = ENGLISH_TAGS[tense]
                persons = PERSONS if tense in ("present_simple", "past_simple") else [""]
            for index, person in enumerate(persons):
                if person is None or (code, tense, index) in NOT_COUNTED:
                    continue
                tags = [tense_tag + person]
                if code == "en":
                    tags.append({"<pri>": "<pres>"}.get(tense_tag, tense_tag))
                yield Cell(lemma, tag, tense, index, tags)


def our_forms(conjugate, code, verbs):
    """{(verb, tense): six forms} from koralu-conjugate."""
    asked = [(lemma, tense) for lemma, _ in verbs for tense in OFFERED[code]]
    text = "".join(f"{code}\t{lemma}\t{tense}\n" for lemma, tense in asked)
    done = subprocess.run([conjugate], input=text, capture_output=True, text=True, check=True)
    return {key: line.split("\t") for key, line in zip(asked, done.stdout.split("\n"))}


# What may stand before a verb to make a compound of it, in any of the languages.
PREFIXES = ["a", "ab", "abs", "ad", "ante", "anti", "co", "com", "con", "contra", "de", "des", "dis", "e", "em", "en",
            "entre", "es", "ex", "im", "in", "inter", "intro", "man", "ob", "op", "per", "pos", "pre", "pres", "pro",
            "re", "retro", "ri", "s", "sob", "sobre", "sopra", "sor", "sos", "sot", "sotto", "sub", "super", "sus",
            "tras", "trans", "tra", "circun", "predis", "recom", "redis", "indis", "justa", "xusta", "bem",
            "ben", "bene", "mal", "male", "desa", "satis", "rare", "lique", "tume", "be", "fore", "mis", "out", "over",
            "under", "un", "up", "with"]


def known_infinitives(root, code, words):
    """Those of the words that the reference takes for the infinitive of a verb of their own, with its tag."""
    words = sorted({word for word in words if LEMMA.fullmatch(word)})
    found = []
    for word, analysis in zip(words, lt_proc([], root / APERTIUM / LANGUAGES[code].analyser, words)):
        for tag in VERB_TAGS:
            if f"{word}{tag}<inf>" in readings(analysis):
                found.append((word, tag))
                break
    return found


def compound_verbs(root, code, data):
    """The verbs that a prefix makes of one in our irregular table and that the table does not list."""
    table = data / "conjugation" / code / "irregular"
    listed = set(re.findall(r"^\[(.+)\]$", table.read_text(encoding="utf-8"), re.MULTILINE))
    candidates = {prefix + verb for verb in listed for prefix in PREFIXES} - listed
    return known_infinitives(root, code, candidates)


def listed_verbs(data, root, code):
    """The infinitives in the word list that we ship."""
    words = (data / "dicts" / code).read_text(encoding="utf-8").lower().split()
    return known_infinitives(root, code, words)


def score(root, conjugate, code, verbs):
    language = LANGUAGES[code]
    ours = our_forms(conjugate, code, verbs)
    table = list(cells(code, verbs))

    # The first tags that the reference can generate give its form; the others are left out.
    expected = [None] * len(table)
    for attempt in range(2):
        waiting = [i for i, cell in enumerate(table) if expected[i] is None and attempt < len(cell.tags)]
        items = [f"^{table[i].verb}{table[i].tag}{table[i].tags[attempt]}$" for i in waiting]
        for i, form in zip(waiting, lt_proc(["-g"], root / APERTIUM / language.generator, items)):
            form = form.strip()
            if form and not form.startswith(("#", "@")) and " " not in form:
                expected[i] = form
    counted = [(cell, form, ours[cell.verb, cell.tense][cell.index]) for cell, form in zip(table, expected) if form]

    # A form that differs from the reference's is still right when the analyser reads it as the one asked for.
    doubtful = [(cell, form, mine) for cell, form, mine in counted if mine != form]
    analyses = lt_proc([], root / APERTIUM / language.analyser, [mine.replace(" ", "_") for _, _, mine in doubtful])
    wrong = []
    for (cell, form, mine), analysis in zip(doubtful, analyses):
        wanted = tuple(f"{cell.verb}{cell.tag}{tags}" for tags in cell.tags)
        if not any(reading.startswith(wanted) for reading in readings(analysis)):
            wrong.append((cell, form, mine))
    return len(verbs), len(counted), wrong


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("conjugate", type=Path, help="the koralu-conjugate program")
    parser.add_argument("languages", nargs="*", default=list(LANGUAGES))
    parser.add_argument("--verbs", type=int, default=500, help="how many of the commonest verbs")
    parser.add_argument("--compounds", action="store_true",
                        help="score instead the compounds of our irregular verbs that the table lacks")
    parser.add_argument("--listed", action="store_true", help="score instead every infinitive of our word list")
    parser.add_argument("--from", dest="source", type=Path,
                        help="score instead the verbs of a file that --verbs-out wrote, to compare two tables")
    parser.add_argument("--verbs-out", type=Path, help="write the verbs scored to this file")
    parser.add_argument("--packages", type=Path, default=Path("build/packages"),
                        help="where the Debian packages are unpacked")
    parser.add_argument("--wrong", action="store_true", help="list the forms that are wrong")
    args = parser.parse_args()
    if not shutil.which("lt-proc"):
        sys.exit("lt-proc is missing: apt-get install lttoolbox")

    root = unpack(args.packages)
    conjugate = args.conjugate.resolve()
    data = conjugate.parent.parent / "share/koralu"
    chosen = []
    for code in args.languages:
        if args.source:
            verbs = [tuple(line.split("\t")[1:]) for line in args.source.read_text(encoding="utf-8").splitlines()
                     if line.startswith(f"{code}\t")]
        elif args.compounds:
            verbs = compound_verbs(root, code, data)
        elif args.listed:
            verbs = listed_verbs(data, root, code)
        else:
            verbs = commonest_verbs(root, code, args.verbs)
        chosen += [f"{code}\t{verb}\t{tag}\n" for verb, tag in verbs]
        scored, forms, wrong = score(root, conjugate, code, verbs)
        right = 100 * (forms - len(wrong)) / max(forms, 1)
        print(f"{code}: {scored} verbs, {forms} forms, {len(wrong)} wrong, {right:.2f} % right")
        if args.wrong:
            by_verb = defaultdict(list)
            for cell, form, mine in wrong:
                by_verb[cell.verb].append(f"{cell.tense}[{cell.index}] {mine} ≠ {form}")
            for verb, faults in by_verb.items():
                print(f"  {verb}: " + "; ".join(faults))
    if args.verbs_out:
        args.verbs_out.write_text("".join(chosen), encoding="utf-8")


if __name__ == "__main__":
    main()
