#!/usr/bin/env python3
"""Tells, for each language, how many of its commonest headwords find a picture, and how many get, as the first one
the symbol search offers, a picture that shows them.

The headwords are the commonest of the held-out half of what people say, as tools/measure_symbol_headwords.py counts
them; no name of the library is tuned on that half. The first picture of each comes from the built library, through
the program's own search (lib/first-pictures). Whether the picture shows the word is a person's judgement, made by
looking at it: it is kept in a table, one line a language, word and picture, in one of three classes: "yes" (it shows
the word), "related" (it shows something near it, but not the word) and "wrong". A picture of English text does not
show a word of another language, a pronoun does not show a possessive, and a sense that the text plainly does not use
does not count. An older "no", from before the three classes, is a pair to be looked at again. Pairs that the table
does not class yet are listed, and --sheets draws them on contact sheets, each picture with the words it is offered
for, to be looked at and judged.

    measure_first_pictures.py CACHE BUILD [--judgements FILE] [--sheets FOLDER] [--words 300]
                              [--kinds all|conversation] [--leave-out FILE]... [--save-list FILE | --list FILE]

--kinds conversation keeps the nouns, verbs, adjectives, adverbs, pronouns and interjections only. --leave-out names
a file of lines "LC;word": words that were used to change the library, and so cannot measure it; they are dropped
before the commonest are counted off. --save-list writes the ranked words with the first picture of each in the
build, to measure a later build against: --list reads them back in place of the texts, and tells each language's
figures for the saved pictures ("before") and for the build ("after").
"""

import argparse
import subprocess
from pathlib import Path

from measure_symbol_headwords import CONVERSATION, KEPT, TEXTS, commonest_headwords, fetch
from measure_symbol_words import LANGUAGES

JUDGEMENTS = Path(__file__).with_name("first_picture_judgements.csv")
CLASSES = ("yes", "related", "wrong")
# A saved list holds more words than are measured, so that words left out later still leave enough.
RESERVE = 200


def first_pictures(build, words):
    """The id and name of the first picture for each (language, word), or empty strings."""
    lines = "".join(f"{language}\t{word}\n" for language, word in words)
    output = subprocess.run([build / "lib/first-pictures", "koralu"], input=lines, capture_output=True, text=True,
                            check=True).stdout
    return {(language, word): (picture, name)
            for language, word, picture, name in (line.split("\t") for line in output.splitlines())}


def read_judgements(path):
    """The class of each judged (language, word, picture); an older "no" is left out, to be classed again."""
    judged = {}
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines()[1:]:
            language, word, picture, verdict = line.split(";")
            if verdict in CLASSES:
                judged[language, word, picture] = verdict
    return judged


def read_left_out(paths):
    left_out = set()
    for path in paths:
        for line in path.read_text(encoding="utf-8").splitlines():
            if ";" in line:
                language, word = line.strip().split(";", 1)
                left_out.add((language, word.lower()))
    return left_out


def read_list(path):
    """The saved words of each language in their order, each with its first picture then."""
    saved = {language: [] for language in LANGUAGES}
    for line in path.read_text(encoding="utf-8").splitlines()[1:]:
        language, word, picture = line.split(";")
        saved[language].append((word, picture))
    return saved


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


def figures(language, words, pictures, judged):
    """One line of a language's figures, in per cent: found, found other than wrong, shows, related, wrong, and the
    number not yet classed."""
    counts = dict.fromkeys(("found", *CLASSES, "unclassed"), 0)
    for word in words:
        picture = pictures[word]
        if picture:
            counts["found"] += 1
            counts[judged.get((language, word, picture), "unclassed")] += 1
    share = {key: 100 * value / len(words) for key, value in counts.items()}
    return (f"found {share['found']:5.1f}  not wrong {share['found'] - share['wrong']:5.1f}  "
            f"shows {share['yes']:5.1f}  related {share['related']:5.1f}  "
            f"wrong {share['wrong']:5.1f}" + (f"  not classed {counts['unclassed']}" if counts["unclassed"] else ""))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("cache", type=Path, help="where the texts' packages are unpacked, such as build/running-text")
    parser.add_argument("build", type=Path, help="the build folder, with lib/first-pictures and the library")
    parser.add_argument("--judgements", type=Path, default=JUDGEMENTS)
    parser.add_argument("--sheets", type=Path, help="draw the pairs not yet judged into this folder")
    parser.add_argument("--words", type=int, default=300)
    parser.add_argument("--kinds", choices=["all", "conversation"], default="all")
    parser.add_argument("--leave-out", type=Path, action="append", default=[], metavar="FILE")
    saving = parser.add_mutually_exclusive_group()
    saving.add_argument("--save-list", type=Path, metavar="FILE")
    saving.add_argument("--list", type=Path, metavar="FILE")
    args = parser.parse_args()

    kinds = CONVERSATION if args.kinds == "conversation" else KEPT
    left_out = read_left_out(args.leave_out)
    if args.list:
        saved = read_list(args.list)
    else:
        saved = {}
        for language in LANGUAGES:
            name, source = TEXTS[language][0]
            share = fetch(args.cache, source[0])
            ranked = commonest_headwords(share, source, "held-out", args.words + len(left_out) + RESERVE, kinds)
            saved[language] = [(word, None) for word in ranked]
    chosen = {language: [word for word, _ in saved[language] if (language, word) not in left_out][: args.words]
              for language in LANGUAGES}
    if any(len(words) < args.words for words in chosen.values()):
        raise SystemExit("Too few words are left to measure")
    # A saved list keeps the first picture of its reserve too, for a word that takes the place of one left out later.
    asked = [(language, word) for language in LANGUAGES
             for word in ([word for word, _ in saved[language]] if args.save_list else chosen[language])]
    firsts = first_pictures(args.build, asked)
    judged = read_judgements(args.judgements)
    if args.save_list:
        args.save_list.write_text("language;word;before\n" + "".join(
            f"{language};{word};{firsts[language, word][0]}\n" for language, word in asked), encoding="utf-8")

    unjudged = {}
    for language in LANGUAGES:
        words = chosen[language]
        after = {word: firsts[language, word][0] for word in words}
        states = [("after", after)]
        if args.list:
            before = dict(saved[language])
            states.insert(0, ("before", {word: before[word] for word in words}))
        for state, pictures in states:
            for word, picture in pictures.items():
                if picture and (language, word, picture) not in judged:
                    unjudged[language, word, picture] = firsts[language, word][1] if picture == after[word] else ""
            label = f"{state:6} " if args.list else ""
            print(f"{language}  {label}{figures(language, words, pictures, judged)}  ({len(words)} headwords, %)")
    if unjudged:
        print(f"{len(unjudged)} pairs are not classed yet:")
        for (language, word, picture), name in unjudged.items():
            print(f"    {language};{word};{picture};{name}")
        if args.sheets:
            draw_sheets(args.sheets, args.build / "data/symbols/source", list(unjudged))


if __name__ == "__main__":
    main()
