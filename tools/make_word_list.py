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

# The Basque spelling dictionary lists stems, many of them cut short. These classes hold whole words, or verb roots
# that the given ending makes whole.
BASQUE_CLASSES = {
    **dict.fromkeys(["9", "10", "11", "14", "16", "18", "19", "21", "35", "79", "105", "115"], ""),
    "1002,2": "tu",
    "1002,3": "tu",
    "1002,7": "du",
}

LATIN_WORD = re.compile(r"[A-ZÀ-Ý]?[a-zà-öø-ÿœ]+(?:['·-][a-zà-öø-ÿœ]+)*")
GALICIAN_HEADWORD = re.compile(r"([^/ ]+)\S* po:(?:substantivo|adxectivo|verbo|adverbio|pronome)")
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


def catalan_words(share):
    return lines(share / "dict/catalan")


def galician_words(share):
    """The headwords of the spelling dictionary. Debian's plain list follows an unofficial spelling."""
    entries = (GALICIAN_HEADWORD.match(line) for line in lines(share / "hunspell/gl_ES.dic"))
    return [entry[1] for entry in entries if entry]


def basque_words(share):
    entries = (line.removesuffix(",1").partition("/") for line in lines(share / "hunspell/eu.dic"))
    return [stem + BASQUE_CLASSES[kind] for stem, _, kind in entries if kind in BASQUE_CLASSES]


# Languages without counts: where their words come from, and the neighbours whose counts hint at which are in use.
UNCOUNTED = {
    "ca": (catalan_words, ["es", "fr", "it"]),
    "gl": (galician_words, ["es", "pt"]),
    "eu": (basque_words, ["es"]),
}


def without_accents(word):
    return unicodedata.normalize("NFD", word).encode("ascii", "ignore")


def uncounted_words(share, language):
    """The short ones first. Where there are too many, a long one stays only if a neighbour has it too."""
    source, neighbours = UNCOUNTED[language]
    familiar = {without_accents(word) for code in neighbours for word in counted_words(share, code)}
    words = {word for word in source(share) if len(word) > 2 and word.islower() and LATIN_WORD.fullmatch(word)}
    kept = sorted(words, key=lambda word: (without_accents(word) not in familiar, len(word), word))[:MOST_WORDS]
    return sorted(kept, key=len)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("everyday", type=Path, help="our own words, in a file named after the language's code")
    parser.add_argument("packages", type=Path, help="the folder into which the Debian packages are unpacked")
    parser.add_argument("output", type=Path)
    args = parser.parse_args()

    language = args.everyday.stem
    packaged_words = counted_words if language in MODELS else uncounted_words
    words = {}
    for word in everyday_words(args.everyday) + packaged_words(args.packages / "usr/share", language):
        words.setdefault(word.lower(), word)
    args.output.parent.mkdir(parents=True, exist_ok=True)
    args.output.write_text("\n".join([f"[{language}]", *words.values(), ""]), encoding="utf-8")


if __name__ == "__main__":
    main()
