#!/usr/bin/env python3
"""Tells how many of the commonest headwords of each language's running text find a picture in our own symbols.

The texts are what people say, sayings and jokes from Debian's packages (Catalan, Galician and French: the Spanish ones
as the machine translator writes them; Basque: the Spanish ones carried headword by headword), and for French and
Basque also typing practice. The translator's morphological analysers (lt-proc) give each word its headword and word
class. Nouns, verbs, adjectives, adverbs, pronouns, determiners other than articles, and interjections count; articles,
prepositions, conjunctions, numbers, names and the words that the analyser does not know are left out. A personal
pronoun counts as it is written (I, me, you), since the analyser gives them all one headword. A headword finds a
picture when one of its words is a whole word of a name or synonym, as the search matches them.

Each text is split in two by alternate pieces (sayings or lines). Names are tuned on the first half; the second
is held out, and only its figures are reported as the library's. The packages are downloaded once into a cache folder.

    measure_symbol_headwords.py CACHE LIBRARY [--half tune|held-out] [--words 300] [--misses LC]

LIBRARY is a built library's metadata, or a core-words.csv with the emoji and CLDR packages unpacked at --emoji.
"""

import argparse
import re
import subprocess
from collections import Counter
from pathlib import Path

from measure_symbol_words import LANGUAGES, index, read_library, tokens
from word_sources import manual_text, translate_by_mode

# For each language, the texts that it is measured on, each with its packages, its analyser, and where the text is:
# first what people say, then, for French and Basque, the typing practice that they were first measured on.
SAYINGS = {
    "en": (["fortunes", "apertium-eng-spa"], "apertium-eng-spa/eng-spa", "sayings", "games/fortunes",
           "people men-women kids love pets humorists platitudes wisdom work food family miscellaneous education "
           "sports"),
    "es": (["fortunes-es", "apertium-eng-spa"], "apertium-eng-spa/spa-eng", "sayings", "games/fortunes/es", "*"),
    "it": (["fortunes-it", "apertium-spa-ita"], "apertium-spa-ita/ita-spa", "sayings", "games/fortunes/it", "*"),
    "ru": (["fortunes-ru", "apertium-rus-ukr"], "apertium-rus-ukr/rus-ukr", "sayings", "games/fortunes/ru", "*"),
    "pt": (["fortunes-br", "apertium-es-pt"], "apertium-es-pt/pt-es", "sayings", "games/fortunes", "brasil"),
    # Catalan, Galician and French have no sayings of their own in Debian: the Spanish ones, as the translator writes
    # them.
    "ca": (["fortunes-es", "apertium-spa-cat"], "apertium-spa-cat/cat-spa", "translated", "spa-cat", ""),
    "gl": (["fortunes-es", "apertium-es-gl"], "apertium-es-gl/gl-es", "translated", "es-gl", ""),
    "fr": (["fortunes-es", "apertium-fr-es"], "apertium-fr-es/fr-es", "translated", "es-fr", ""),
    # No translator in Debian writes Basque, but the Basque one's dictionary, read backwards, gives the Basque
    # headwords of the Spanish ones.
    "eu": (["fortunes-es", "apertium-eu-es", "dasher-data", "libreoffice-help-eu", "lttoolbox-dev"],
           "apertium-eu-es/es-eu", "backwards", "apertium-eu-es/eu-es", ""),
}
TYPING = {
    "fr": (["dasher-data", "apertium-fr-es"], "apertium-fr-es/fr-es", "lines", "dasher/training_french_FR.txt", ""),
    "eu": (["dasher-data", "apertium-eu-es"], "apertium-eu-es/eu-es", "lines", "dasher/training_basque_ES.txt", ""),
}
TEXTS = {language: [(name, texts[language]) for name, texts in (("said", SAYINGS), ("typed", TYPING))
                    if language in texts] for language in LANGUAGES}

KEPT = {"n", "vblex", "vbser", "vbhaver", "vbmod", "vbdo", "vaux", "adj", "adv", "preadv", "prn", "det", "ij", "rel"}
# The words of conversation: nouns, verbs, adjectives, adverbs, pronouns and interjections, without the determiners and
# relatives.
CONVERSATION = KEPT - {"det", "rel"}
ARTICLES = {"def", "ind"}
WORD = re.compile(r"[^\W\d_]+(?:['’·][^\W\d_]+)*")


def fetch(cache, packages):
    """Unpacks the Debian packages into the cache, once, and returns the folder that stands for /usr/share."""
    root = cache / "root"
    for package in packages:
        mark = cache / f"{package}.unpacked"
        if not mark.exists():
            cache.mkdir(parents=True, exist_ok=True)
            subprocess.run(["apt-get", "-qq", "-o", "APT::Sandbox::User=root", "download", package], cwd=cache,
                           check=True)
            (archive,) = cache.glob(f"{package}_*.deb")
            subprocess.run(["dpkg-deb", "-x", archive, root], check=True)
            archive.unlink()
            mark.touch()
    return root / "usr/share"


def pieces(share, kind, place, patterns):
    """The text cut into the pieces that are dealt to the two halves."""
    if kind == "lines":
        return (share / place).read_text(encoding="utf-8", errors="replace").splitlines()
    folder = share / place
    files = sorted({path for pattern in patterns.split() for path in folder.glob(pattern)
                    if path.is_file() and path.suffix not in (".dat", ".u8")})
    signed = re.compile(r"(?m)^\s*(?:--|—).*$")  # the author of a saying, below it
    return [signed.sub("", saying) for path in files
            for saying in path.read_text(encoding="utf-8", errors="replace").split("\n%\n")]


def analyse(analyser, forms):
    """The readings of each form, as the analyser gives them, less those of unknown words."""
    output = subprocess.run(["lt-proc", "-w", analyser], check=True, capture_output=True, text=True,
                            input="".join(f"{form} .\n" for form in forms)).stdout
    readings = {}
    for form, found in re.findall(r"\^([^/$]*)/([^$]*)\$", output):
        if form != "." and not found.startswith(("*", "@", "#")):
            readings.setdefault(form, found.split("/"))
    return readings


def content_reading(readings, kinds=KEPT):
    """The headword and class of a form's first reading as a word of content of those kinds, or None."""
    shapes = [re.match(r"([^<+]*)<([^>]*)>((?:<[^>]*>)*)", reading) for reading in readings]
    shapes = [shape for shape in shapes if shape]
    named = [shape for shape in shapes if shape[2] not in ("num", "np")]
    shape = (named or shapes or [None])[0]
    if not shape or shape[2] not in kinds or (shape[2] == "det" and ARTICLES & set(re.findall(r"<([^>]*)>", shape[3]))):
        return None
    return shape[1].lower(), shape[2]


def headword(form, readings, kinds=KEPT):
    """The headword that a form counts under, or None when it is no word of content of those kinds."""
    reading = content_reading(readings, kinds)
    if not reading:
        return None
    lemma = reading[0]
    return form.lower() if lemma.startswith("prpers") or not lemma else lemma


def counted_headwords(share, analyser, text, word_of=headword):
    """How often each headword stands in the text."""
    forms = Counter(form for piece in text for form in WORD.findall(piece.replace("’", "'")))
    readings = analyse(share / "apertium" / f"{analyser}.automorf.bin", list(forms))
    headwords = Counter()
    for form, times in forms.items():
        # A capital may be the analyser's cue for a name: a word that it knows only in lower case counts as that.
        found = readings.get(form) or readings.get(form.lower())
        word = word_of(form, found) if found else None
        if word and not any(c.isdigit() for c in word):
            headwords[word] += times
    return headwords


def read_backwards(share, bilingual):
    """For each headword and class of the language that a translator's dictionary writes, the headwords that it
    translates into it. The dictionary is printed as its states and arcs, and each path from the start to an end is
    an entry. Its parts are printed in the order of their names; the last, "regexp", reads numbers and punctuation
    through loops that the walk would follow without end, and is left out."""
    printed = subprocess.run([share.parent / "bin/lt-print", share / "apertium" / f"{bilingual}.autobil.bin"],
                             check=True, capture_output=True, text=True).stdout
    entries = {}
    for part in printed.split("\n--\n")[:-1]:
        arcs, ends = {}, set()
        for line in part.splitlines():
            fields = [field for field in line.split("\t") if field]
            if len(fields) >= 4:
                arcs.setdefault(fields[0], []).append((fields[1], *(label.replace("ε", "") for label in fields[2:4])))
            elif fields:
                ends.add(fields[0])
        paths = [("0", "", "")]
        while paths:
            state, source, target = paths.pop()
            if state in ends:
                headword = re.match(r"[^<]*", source)[0].lower()
                entries.setdefault(re.match(r"([^<]*)<?([^>]*)", target).groups(), []).append(headword)
            paths += [(then, source + left, target + right) for then, left, right in arcs.get(state, [])]
    return entries


def backwards_headwords(share, analyser, bilingual, spanish, kinds=KEPT):
    """The Spanish text's headwords, each carried to the Basque headword that the dictionary gives it. Where it gives
    several, the one that Basque writing (the typing practice and the office help) uses most stands for them all, and
    those that it uses equally often share the count."""
    backwards = read_backwards(share, bilingual)
    basque = [*pieces(share, *TYPING["eu"][2:]), manual_text(share, "eu", False), manual_text(share, "eu", True)]
    written = counted_headwords(share, TYPING["eu"][1], basque)
    said = counted_headwords(share, analyser, spanish, lambda form, readings: content_reading(readings, kinds))
    headwords = Counter()
    for reading, times in said.items():
        choices = list(dict.fromkeys(backwards.get(reading, [])))
        most = max((written[word] for word in choices), default=0)
        chosen = [word for word in choices if written[word] == most]
        for word in chosen:
            headwords[word] += times / len(chosen)
    return headwords


def commonest_headwords(share, source, half, count, kinds=KEPT):
    packages, analyser, kind, place, patterns = source
    spanish = pieces(share, *SAYINGS["es"][2:])[half == "held-out" :: 2]
    def word_of(form, readings):
        return headword(form, readings, kinds)
    if kind == "backwards":
        headwords = backwards_headwords(share, analyser, place, spanish, kinds)
    elif kind == "translated":
        headwords = counted_headwords(share, analyser, [translate_by_mode(share, place, "\n\n".join(spanish))], word_of)
    else:
        headwords = counted_headwords(share, analyser, pieces(share, kind, place, patterns)[half == "held-out" :: 2],
                                      word_of)
    return [word for word, _ in headwords.most_common(count)]


def core_words_library(csv, emoji):
    """The names and synonyms that the build gives the symbols, read from the core words and the emoji's CLDR names."""
    from make_symbol_set import EMOJI, LEFT_OUT, emoji_names, library_words

    header, *rows = (line.split(";") for line in csv.read_text(encoding="utf-8").splitlines())
    names = {language: emoji_names(emoji, language) for language in header[1:]}
    emoji_pictures = [path.stem for path in sorted(emoji.glob(EMOJI))
                      if path.stem in names["en"] and not LEFT_OUT.search(path.stem)]
    symbols = []
    for _, fields in library_words(header, rows, names, emoji_pictures):
        symbol = {}
        for language, words in zip(header[1:], fields):
            symbol[f"name_{language}"] = words[0] if words else ""
            symbol[f"synonyms_{language}"] = ";".join(words[1:])
        symbols.append(symbol)
    return symbols


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("cache", type=Path, help="where the packages are unpacked, such as build/running-text")
    parser.add_argument("library", type=Path)
    parser.add_argument("--emoji", type=Path, help="where the emoji and CLDR packages are unpacked")
    parser.add_argument("--half", choices=["tune", "held-out"], default="held-out")
    parser.add_argument("--words", type=int, default=300)
    parser.add_argument("--misses", metavar="LC", help="also list the headwords of this language that find nothing")
    args = parser.parse_args()

    if args.library.suffix == ".csv":
        symbols = core_words_library(args.library, args.emoji)
    else:
        symbols = read_library(args.library)
    for language in LANGUAGES:
        found = index(symbols, language)
        for name, source in TEXTS[language]:
            share = fetch(args.cache, source[0])
            words = commonest_headwords(share, source, args.half, args.words)
            missing = [word for word in words if not any(token in found for token in tokens(word))]
            print(f"{language}  {name:5}  {100 * (len(words) - len(missing)) / len(words):5.1f} %  "
                  f"of {len(words)} headwords")
            if args.misses == language:
                print("   ", " ".join(missing))


if __name__ == "__main__":
    main()
