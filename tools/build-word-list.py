#!/usr/bin/env python3
"""Writes a language's list for word prediction: our everyday words, then words from Debian's packages."""

import argparse
import re
import unicodedata
from collections import Counter, defaultdict
from pathlib import Path

MOST_WORDS = 60_000

# The models of onboard-data that count each language's words.
MODELS = {
    "en": ["en_GB", "en_US"],
    "es": ["es_ES"],
    "fr": ["fr_FR"],
    "it": ["it_IT"],
    "pt": ["pt_PT", "pt_BR"],
    "ru": ["ru_RU"],
}

# Languages without counts: the list of their words, and the related languages that hint at which are in use.
PLAIN_LISTS = {
    "ca": ("catalan", ["es", "fr", "it"]),
    "gl": ("galician-minimos", ["es", "pt"]),
}

# The Basque spelling dictionary lists stems, many of them cut short. These classes hold whole words, or verb roots
# that the given ending makes whole.
BASQUE_CLASSES = {
    **dict.fromkeys(["9", "10", "11", "14", "16", "18", "19", "21", "35", "79", "105", "115"], ""),
    "1002,2": "tu",
    "1002,3": "tu",
    "1002,7": "du",
}

LATIN_WORD = re.compile(r"[A-ZÀ-Ý]?[a-zà-öø-ÿœ]+(?:['·-][a-zà-öø-ÿœ]+)*")
CYRILLIC_WORD = re.compile(r"[А-ЯЁ]?[а-яё]+(?:-[а-яё]+)*")


def lines(path):
    return path.read_text(encoding="utf-8").splitlines()


def everyday_words(path):
    return [word.replace("_", " ") for line in lines(path) if not line.startswith("#") for word in line.split()]


def counted_words(share, language):
    """The commonest first, without markers and acronyms, each in one spelling."""
    shape = CYRILLIC_WORD if language == "ru" else LATIN_WORD
    spellings = defaultdict(Counter)
    for model in MODELS[language]:
        for line in lines(share / "onboard/models" / f"{model}.lm"):
            count, _, word = line.partition(" ")
            if count.isdigit() and shape.fullmatch(word):
                spellings[word.lower()][word] += int(count)

    def usual_spelling(counts):
        # Titles capitalise ordinary words, so only an overwhelming capital marks a name.
        return max(counts, key=lambda word: counts[word] * (10 if word.islower() else 1))

    return [usual_spelling(counts) for counts in sorted(spellings.values(), key=lambda counts: -counts.total())]


def short_first(words):
    return sorted((w for w in set(words) if w.islower() and LATIN_WORD.fullmatch(w)), key=lambda w: (len(w), w))


def without_accents(word):
    return unicodedata.normalize("NFD", word).encode("ascii", "ignore")


def listed_words(share, language):
    """The lists hold every inflection, so a long word is kept only where a related language uses it too."""
    name, relatives = PLAIN_LISTS[language]
    familiar = {without_accents(word) for relative in relatives for word in counted_words(share, relative)}
    words = short_first(lines(share / "dict" / name))
    return short_first(sorted(words, key=lambda word: without_accents(word) not in familiar)[:MOST_WORDS])


def basque_words(share):
    entries = (line.removesuffix(",1").partition("/") for line in lines(share / "hunspell/eu.dic"))
    words = short_first(stem + BASQUE_CLASSES[kind] for stem, _, kind in entries if kind in BASQUE_CLASSES)
    return words[:MOST_WORDS]


def packaged_words(share, language):
    if language in MODELS:
        return counted_words(share, language)[:MOST_WORDS]
    return listed_words(share, language) if language in PLAIN_LISTS else basque_words(share)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("everyday", type=Path, help="our own words, in a file named after the language's code")
    parser.add_argument("packages", type=Path, help="the folder into which the Debian packages are unpacked")
    parser.add_argument("output", type=Path)
    args = parser.parse_args()

    language = args.everyday.stem
    words = {}
    for word in everyday_words(args.everyday) + packaged_words(args.packages / "usr/share", language):
        words.setdefault(word.lower(), word)
    args.output.parent.mkdir(parents=True, exist_ok=True)
    args.output.write_text("\n".join([f"[{language}]", *words.values(), ""]), encoding="utf-8")


if __name__ == "__main__":
    main()
