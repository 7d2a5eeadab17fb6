#!/usr/bin/env python3
"""Tells how many of a language's commonest words find a picture in a built symbol library.

A word finds one when one of its words is a whole word of a symbol's name or synonyms, as the search matches them:
in either case, with or without accents. The commonest words are counted by onboard-data's models, where it has the
language, and are otherwise taken in the order of our own everyday words (data/dicts). Articles, prepositions and
conjunctions are left out, since no board gives them a picture of their own. Words are counted as they are written,
not by headword, so each form of a verb counts apart.

    measure_symbol_words.py LIBRARY/metadata PACKAGES_ROOT DICTS [--words 300] [--skip 0] [--everyday] [--misses LC]
"""

import argparse
import re
import unicodedata
import zipfile
from collections import Counter
from pathlib import Path

from make_word_list import MODELS, everyday_words, model_counts

LANGUAGES = "en es fr it ru pt ca eu gl".split()

# Words that are no content of their own: articles, prepositions, conjunctions and the like.
FUNCTION_WORDS = {
    "en": "the a an of to in on at by for with from into onto and or but if than as that so nor because while "
    "about over under after before through between without against during since until upon s t d ll re ve m",
    "es": "el la los las lo un una unos unas de del al a en con por para sin sobre entre hasta desde hacia tras "
    "y e o u ni pero sino que si porque como aunque pues mientras",
    "fr": "le la les l un une des du de d à au aux en dans par pour sur sous avec sans chez entre vers et ou mais "
    "donc or ni car que qu si comme quand lorsque puisque",
    "it": "il lo la i gli le l un uno una un' di del dello della dei degli delle a al allo alla ai agli alle da dal "
    "dalla dai in nel nello nella nei negli nelle con su sul sulla sui per tra fra e ed o ma che se perché come "
    "anche né",
    "ru": "и а но или да в во на с со к ко по о об от до из у за под над при без для про через что чтобы как "
    "если то ли же бы",
    "pt": "o a os as um uma uns umas de do da dos das em no na nos nas por pelo pela pelos pelas para com sem "
    "sobre entre até desde e ou mas nem que se porque como ao aos à às num numa",
    "ca": "el la els les l un una uns unes de del dels d a al als en amb per sense sobre entre fins des i o però "
    "ni que si perquè com",
    "eu": "eta edo baina ala ere ba",
    "gl": "o a os as un unha uns unhas de do da dos das en no na nos nas por polo pola para con sen sobre entre "
    "ata desde e ou pero nin que se porque como ao aos á ás",
}

# Spanish articles, prepositions and pronouns are indexed only as a symbol's whole name.
SPANISH_STOP_WORDS = set(
    "a de del desde en hasta hacia para por sin tras el la los las mi tu mis tus su sus un una unos unas uno otro "
    "y o yo tú él ella nosotros nosotras vosotros vosotras ellos ellas ese esa esos esas este esta estos estas".split()
)

WORD = re.compile(r"[^\W_]+")


def tokens(text):
    return WORD.findall(unicodedata.normalize("NFKC", text).casefold())


# The letters that the search's ASCII alternates spell out rather than strip: "cœur" is also found as "coeur".
LIGATURES = str.maketrans({"œ": "oe", "æ": "ae", "ß": "ss"})


def ascii_form(token):
    return unicodedata.normalize("NFKD", token.translate(LIGATURES)).encode("ascii", "ignore").decode()


def read_library(metadata):
    """Returns, for each language, the symbols' names and synonyms."""
    text = zipfile.ZipFile(metadata).read("metadata").decode("utf-8")
    symbols, current = [], None
    for line in text.splitlines():
        if line.startswith("[S"):
            current = {}
            symbols.append(current)
        elif current is not None and "=" in line:
            key, _, value = line.partition("=")
            current[key] = value
    return symbols


def index(symbols, language):
    """The whole words under which the search finds something, as the library's index holds them."""
    words = set()
    for symbol in symbols:
        name = symbol.get(f"name_{language}", "")
        synonyms = [s for s in re.split(r"(?<!\\);", symbol.get(f"synonyms_{language}", "")) if s]
        for token in tokens(name):
            if language != "es" or token not in SPANISH_STOP_WORDS or token == name:
                words |= {token, ascii_form(token)}
        for token in (t for synonym in synonyms for t in tokens(synonym)):
            if language != "es" or token not in SPANISH_STOP_WORDS:
                words |= {token, ascii_form(token)}
    return words


def counted_words(share, language):
    """The words of the language's written counts, the commonest first."""
    counts = Counter()
    for model in MODELS[language]:
        counts.update(model_counts(share, model))
    return [word for word, _ in counts.most_common()]


def commonest_words(language, packages, everyday, counted):
    if counted and language in MODELS:
        words = counted_words(packages / "usr/share", language)
    else:
        words = everyday_words(everyday)
    stop = set(FUNCTION_WORDS[language].split())
    seen = set()
    for word in words:
        word = word.lower()
        if word not in seen and word not in stop and tokens(word) and not any(c.isdigit() for c in word):
            seen.add(word)
            yield word


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("metadata", type=Path)
    parser.add_argument("packages", type=Path, help="where onboard-data is unpacked")
    parser.add_argument("dicts", type=Path, help="the folder of our everyday words, data/dicts")
    parser.add_argument("--words", type=int, default=300, help="how many of the commonest words to look up")
    parser.add_argument("--skip", type=int, default=0, help="how many of the commonest to pass over first")
    parser.add_argument("--everyday", action="store_true", help="take our everyday words in every language")
    parser.add_argument("--misses", metavar="LC", help="also list the words of this language that find nothing")
    args = parser.parse_args()

    symbols = read_library(args.metadata)
    for language in LANGUAGES:
        found = index(symbols, language)
        words = list(commonest_words(language, args.packages, args.dicts / f"{language}.txt", not args.everyday))
        words = words[args.skip : args.skip + args.words]
        missing = [word for word in words if not any(token in found for token in tokens(word))]
        source = "counted" if language in MODELS and not args.everyday else "everyday"
        share = 100 * (len(words) - len(missing)) / len(words)
        print(f"{language}  {share:5.1f} %  of {len(words)} {source} words")
        if args.misses == language:
            print("   ", " ".join(missing))


if __name__ == "__main__":
    main()
