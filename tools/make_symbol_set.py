"""Makes the source of the program's own symbol library: koralu.csv, and a PNG file for each of its lines.

The core words come first, because the earlier symbol wins among equally good hits. Each names a picture of the sheet,
or an emoji by its code points. The other emoji follow, and the pictures that show English text come last. Every emoji
is also known by the names that CLDR gives it.
"""

import argparse
import os
import re
import xml.etree.ElementTree as ET
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from make_pictures import SVG, render, sheet_pictures

EMOJI = "usr/share/rubygems-integration/all/gems/gemojione-*/assets/svg/*.svg"
CLDR = "usr/share/unicode/cldr/common"
# The skin tones, and the revolver: CLDR calls it a water pistol, so it would be offered to whoever wants water.
LEFT_OUT = re.compile("1F3F[B-F]|1F52B")
# The pictures' file names leave out the joiner and the variation selector.
INVISIBLE = "\u200d\ufe0f"
# The emoji that show English words, such as BACK, NEW and OK: in another language they only mean something to whoever
# reads English, so a picture that shows the thing goes before them.
ENGLISH_TEXT = re.compile("1F19[1-9A]|1F51[9A-D]|1F3E7|1F4DB|1F4F4|1F6BE|2122")


def emoji_names(root, language):
    """Returns, by code points, the name of each emoji followed by its keywords."""
    names = {}
    for folder in "annotations", "annotationsDerived":
        for note in ET.parse(root / CLDR / folder / f"{language}.xml").iter("annotation"):
            code = "-".join(f"{ord(c):04X}" for c in note.attrib["cp"] if c not in INVISIBLE)
            words = [re.sub("[,;]", "", word).strip().lower() for word in note.text.split("|")]
            known = names.get(code, [])
            names[code] = words + known if note.get("type") == "tts" else known + words
    return names


def emoji_document(source):
    """Gives the picture a margin like that of our drawings, in which a selection can show."""
    frame = f'<svg xmlns="{SVG}" width="500" height="500"><svg x="20" y="20" width="460" height="460" '
    return source.read_bytes().replace(b"<svg ", frame.encode(), 1) + b"</svg>"


def spellings(language, words):
    """The words, and for Russian each word with ё also as it is mostly typed, with е, which the search does not fold."""
    if language == "ru":
        words = words + [word.replace("ё", "е").replace("Ё", "Е") for word in words]
    return list(dict.fromkeys(word for word in words if word))


# CLDR names two men, women, boys or girls of a couple or a family by saying the word twice ("kiss: man, man"). The
# search counts each word of a name, so for "man" such a picture would come with the man himself, and in Russian
# before him; its name says them once, in the plural ("kiss: men").
TWO_OF_THEM = {
    "1F468": {"en": "men", "es": "hombres", "fr": "hommes", "it": "uomini", "ru": "мужчины", "pt": "homens",
              "ca": "homes", "eu": "gizonak", "gl": "homes"},
    "1F469": {"en": "women", "es": "mujeres", "fr": "femmes", "it": "donne", "ru": "женщины", "pt": "mulheres",
              "ca": "dones", "eu": "emakumeak", "gl": "mulleres"},
    "1F466": {"en": "boys", "es": "niños", "fr": "garçons", "it": "bambini", "ru": "мальчики", "pt": "meninos",
              "ca": "nois", "eu": "mutilak", "gl": "nenos"},
    "1F467": {"en": "girls", "es": "niñas", "fr": "filles", "it": "bambine", "ru": "девочки", "pt": "meninas",
              "ca": "noies", "eu": "neskak", "gl": "nenas"},
}
AND = r"(?:\s+(?:and|y|e|et|i|eta|и))?"


def said_once(language, name, names):
    for person, plural in TWO_OF_THEM.items():
        one = re.escape(names[language][person][0])
        name = re.sub(rf"(?<!\w){one}{AND}\s+{one}(?!\w)", plural[language], name)
    return name


def library_words(header, rows, names, others):
    """The pictures in the library's order, each with its words in every language, its name first.

    rows are the lines of core-words.csv below the header, names the CLDR words by language and code points, and
    others the pictures that the core words do not name. The pictures with English text come last, so that among
    equally good hits one without text comes first. A name belongs to one picture: a later picture whose first word is
    another's name is named by a word of its own that no other picture is named by."""
    core = {picture: dict(zip(header[1:], (field.split(",") for field in fields))) for picture, *fields in rows}
    order = list(dict.fromkeys([*core, *others]))
    order = [picture for picture in order if not ENGLISH_TEXT.fullmatch(picture)] + \
            [picture for picture in order if ENGLISH_TEXT.fullmatch(picture)]
    symbols = []
    for picture in order:
        fields = []
        for language in header[1:]:
            own, cldr = core.get(picture, {}).get(language, []), names[language].get(picture, [])
            if cldr:
                cldr = [said_once(language, cldr[0], names), *cldr[1:]]
            fields.append(spellings(language, own + cldr))
        symbols.append((picture, fields))
    for column, language in enumerate(header[1:]):
        pictures_of = Counter(word for _, fields in symbols for word in fields[column])
        first_words = Counter(fields[column][0] for _, fields in symbols if fields[column])
        # The core words' names come first; an emoji gives way to them wherever it stands.
        taken = {own[0] for own in (core[picture].get(language, []) for picture in core) if own and own[0]}
        for picture, fields in symbols:
            words = fields[column]
            if picture in core and words and words[0] in taken:
                continue
            # Of the words that no other picture is named by, the one that fewest others carry says this one best.
            free = [word for word in words if word not in taken and re.search(r"[^\W_]", word)
                    and (word == words[0] or not first_words[word])]
            if free:
                name = free[0] if free[0] == words[0] else min(free, key=pictures_of.__getitem__)
                taken.add(name)
                words.remove(name)
                words.insert(0, name)
    return symbols


def update_picture(target, source, document):
    if not target.exists() or target.stat().st_mtime < max(source.stat().st_mtime, os.path.getmtime(__file__)):
        # A run that is interrupted must not leave half a picture that looks up to date.
        draft = target.with_suffix(".draft")
        render(document, draft, os.environ)
        draft.replace(target)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("root", type=Path, help="where the emoji and CLDR packages are unpacked")
    parser.add_argument("core_words", type=Path)
    parser.add_argument("sheet", type=Path)
    parser.add_argument("output", type=Path)
    args = parser.parse_args()

    header, *rows = (line.split(";") for line in args.core_words.read_text(encoding="utf-8").splitlines())
    names = {language: emoji_names(args.root, language) for language in header[1:]}
    pictures = {path.name: (args.sheet, document) for path, document in sheet_pictures(args.sheet)}
    for source in sorted(args.root.glob(EMOJI)):
        if source.stem in names["en"] and not LEFT_OUT.search(source.stem):
            pictures[source.stem] = source, emoji_document(source)

    seen = set()
    for picture, *fields in rows:
        if picture not in pictures or picture in seen or len(fields) != len(names):
            raise SystemExit(f"{args.core_words}: {picture} needs a picture of its own and a field for each language")
        seen.add(picture)

    lines = [header]
    for picture, fields in library_words(header, rows, names, list(pictures)):
        lines.append([picture, *(",".join(words) for words in fields)])

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for job in [pool.submit(update_picture, args.output / f"{name}.png", *how) for name, how in pictures.items()]:
            job.result()
    (args.output / "koralu.csv").write_text("".join(";".join(line) + "\n" for line in lines), encoding="utf-8")


if __name__ == "__main__":
    main()
