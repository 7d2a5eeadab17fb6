#!/usr/bin/env python3
"""Scores the word lists on texts that none of them is ranked from, and prints a table of the figures.

Each figure is the share of a text's words, of three letters or more, that are among the first five predictions
after their first three letters, as a share of what a list ordered by the text's own frequencies reaches there.
"""

import argparse
import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from word_sources import HELD_OUT, held_out, words_of  # noqa: E402

LANGUAGES = ["en", "es", "fr", "it", "ru", "pt", "ca", "eu", "gl"]


def score(program, word_list, text_file):
    output = subprocess.run([program, word_list, text_file], check=True, capture_output=True, text=True).stdout
    words, share, limit = output.split()
    return int(words), float(share), float(limit)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", type=Path, help="score-predictions")
    parser.add_argument("packages", type=Path, help="the folder into which the Debian packages are unpacked")
    parser.add_argument("pairs", type=Path, help="the folder into which the translator's scoring pairs are unpacked")
    parser.add_argument("texts", type=Path, help="a folder for the texts, one word a line")
    parser.add_argument("lists", type=Path, nargs="+", help="folders of word lists, named by the languages' codes")
    args = parser.parse_args()

    debian, pairs = args.packages / "usr/share", args.pairs / "usr/share"
    args.texts.mkdir(parents=True, exist_ok=True)
    print(f"{'':5}{'text':14}{'words':>8}{'limit':>7}  " + "".join(f"{folder.name:>12}" for folder in args.lists))
    for language in LANGUAGES:
        for kind in HELD_OUT:
            text = held_out(debian, pairs, language, kind)
            if text is None:
                continue
            text_file = args.texts / f"{language}-{kind}.txt"
            text_file.write_text("".join(word.lower() + "\n" for word in words_of(text, language)), encoding="utf-8")
            figures = [score(args.program, folder / language, text_file) for folder in args.lists]
            words, _, limit = figures[0]
            shares = "".join(f"{share / limit:>10.1%}  " for _, share, _ in figures)
            print(f"{language:5}{kind:14}{words:>8}{limit:>7.1%}  {shares}")


if __name__ == "__main__":
    main()
