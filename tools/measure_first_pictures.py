#!/usr/bin/env python3
"""Tells, for each language, how many of its commonest headwords get a picture that shows them as the first one
the symbol search offers.

The headwords are the 300 commonest of the held-out half of what people say, as tools/measure_symbol_headwords.py
counts them; no name of the library is tuned on that half. The first picture of each comes from the built library,
through the program's own search (lib/first-pictures). Whether the picture shows the word is a person's judgement,
made by looking at it: it is kept in a table, one line a language, word and picture with "yes" or "no". A word that
finds no picture counts as not shown. Pairs that the table does not hold yet are listed, and --sheets draws them on
contact sheets, each picture with the words it is offered for, to be looked at and judged.

    measure_first_pictures.py CACHE BUILD [--judgements FILE] [--sheets FOLDER] [--words 300]
"""

import argparse
import subprocess
from pathlib import Path

from measure_symbol_headwords import TEXTS, commonest_headwords, fetch
from measure_symbol_words import LANGUAGES

JUDGEMENTS = Path(__file__).with_name("first_picture_judgements.csv")


def first_pictures(build, words):
    """The id and name of the first picture for each (language, word), or empty strings."""
    lines = "".join(f"{language}\t{word}\n" for language, word in words)
    output = subprocess.run([build / "lib/first-pictures", "koralu"], input=lines, capture_output=True, text=True,
                            check=True).stdout
    return {(language, word): (picture, name)
            for language, word, picture, name in (line.split("\t") for line in output.splitlines())}


def read_judgements(path):
    judged = {}
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines()[1:]:
            language, word, picture, verdict = line.split(";")
            judged[language, word, picture] = verdict == "yes"
    return judged


def draw_sheets(folder, source, unjudged):
    """Contact sheets of the pictures not yet judged, each with the words that find it first."""
    by_picture = {}
    for language, word, picture in unjudged:
        by_picture.setdefault(picture, []).append(f"{language} {word}")
    cells = []
    for picture, words in sorted(by_picture.items()):
        for start in range(0, len(words), 5):
            cells += ["-label", f"{picture.removeprefix('koralu')}\n" + "\n".join(words[start : start + 5]),
                      str(source / f"{picture.removeprefix('koralu')}.png")]
    folder.mkdir(parents=True, exist_ok=True)
    per_sheet = 48
    for number, start in enumerate(range(0, len(cells), 3 * per_sheet)):
        subprocess.run(["montage", *cells[start : start + 3 * per_sheet], "-tile", "8x6", "-geometry", "120x120+6+4",
                        "-pointsize", "12", "-font", "DejaVu-Sans", folder / f"sheet-{number:02}.png"], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("cache", type=Path, help="where the texts' packages are unpacked, such as build/running-text")
    parser.add_argument("build", type=Path, help="the build folder, with lib/first-pictures and the library")
    parser.add_argument("--judgements", type=Path, default=JUDGEMENTS)
    parser.add_argument("--sheets", type=Path, help="draw the pairs not yet judged into this folder")
    parser.add_argument("--words", type=int, default=300)
    args = parser.parse_args()

    words = []
    for language in LANGUAGES:
        name, source = TEXTS[language][0]
        share = fetch(args.cache, source[0])
        words += [(language, word) for word in commonest_headwords(share, source, "held-out", args.words)]
    firsts = first_pictures(args.build, words)
    judged = read_judgements(args.judgements)

    unjudged = []
    for language in LANGUAGES:
        mine = [word for code, word in words if code == language]
        shown = 0
        for word in mine:
            picture = firsts[language, word][0]
            if picture and (language, word, picture) not in judged:
                unjudged.append((language, word, picture))
            shown += bool(picture) and judged.get((language, word, picture), False)
        print(f"{language}  {100 * shown / len(mine):5.1f} %  of {len(mine)} headwords show the word first")
    if unjudged:
        print(f"{len(unjudged)} pairs are not judged yet:")
        for language, word, picture in unjudged:
            print(f"    {language};{word};{picture};{firsts[language, word][1]}")
        if args.sheets:
            draw_sheets(args.sheets, args.build / "data/symbols/source", unjudged)


if __name__ == "__main__":
    main()
