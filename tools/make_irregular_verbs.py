#!/usr/bin/env python3
"""Expands a language's verb models into the irregular-verb table that the program reads.

The source format is described in data/conjugation/README.md.
"""

import argparse
import re
import sys
from collections import defaultdict
from itertools import zip_longest
from pathlib import Path

REGULAR = "-"
CONSONANTS = "_"

# The keys that a model may set, with the most forms that each takes.
KEYS = {
    "auxiliary": 1,
    "participle": 1,
    "gerund": 1,
    "imperative": 5,
    "conjugated_infinitive": 6,
    "present_simple": 6,
    "past_simple": 6,
    "past_imperfect": 6,
    "past_simple_pluperfect": 6,
    "future_simple": 6,
    "conditional_simple": 6,
    "subjunctive_present": 6,
    "subjunctive_past_simple": 6,
    "subjunctive_past_simple_2": 6,
    "subjunctive_future_simple": 6,
}


def entries(source):
    """Yields each entry as one line, without comments."""
    for entry in re.split(r"\n(?=\S)", re.sub(r"#.*", "", source)):
        if entry.strip():
            yield " ".join(entry.split())


def expand(statements, shorthands):
    """Yields (key, forms) for each statement, with shorthands written out."""
    for statement in statements.split(";"):
        name, *words = statement.split()
        if name in shorthands:
            body = re.sub(r"\$(\d)", lambda stem: words[int(stem[1]) - 1], shorthands[name])
            yield from expand(body, shorthands)
        elif 0 < len(words) <= KEYS.get(name, 0):
            yield name, words
        else:
            raise ValueError(f"cannot read '{statement.strip()}'")


def inflect(verb, ending, form):
    """Replaces the verb's ending by the form; a regular form is left empty."""
    match = re.fullmatch("(.*)" + ending.replace(CONSONANTS, "([^aeiou]+)"), verb)
    if not match:
        raise ValueError(f"'{verb}' does not end in '{ending}'")
    return "" if form == REGULAR else match[1] + form.replace(CONSONANTS, match[match.lastindex])


def read_verbs(source):
    """Returns {verb: {key: forms}}."""
    shorthands = {}
    verbs = defaultdict(lambda: defaultdict(list))
    for entry in entries(source):
        if definition := re.fullmatch(r"(\w+) = (.*)", entry):
            shorthands[definition[1]] = definition[2]
            continue
        model = re.fullmatch(r"(\w*):([^;]*);(.*)", entry)
        if not model:
            raise ValueError(f"cannot read '{entry}'")
        ending, followers, statements = model.groups()
        for key, forms in expand(statements, shorthands):
            for verb in followers.split() or [ending]:
                own = forms if key == "auxiliary" else [inflect(verb, ending, f) for f in forms]
                earlier = verbs[verb][key]
                verbs[verb][key] = [new or old for new, old in zip_longest(own, earlier, fillvalue="")]
    return verbs


def key_file(verbs):
    return "\n".join(
        f"[{verb}]\n" + "".join(f"{key}={';'.join(forms)};\n" for key, forms in keys.items())
        for verb, keys in sorted(verbs.items())
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("table", type=Path)
    args = parser.parse_args()
    try:
        verbs = read_verbs(args.source.read_text(encoding="utf-8"))
    except ValueError as error:
        sys.exit(f"{args.source}: {error}")
    args.table.parent.mkdir(parents=True, exist_ok=True)
    args.table.write_text(key_file(verbs), encoding="utf-8")


if __name__ == "__main__":
    main()
