"""Makes the source of the program's own symbol library: koralu.csv, and a PNG file for each of its lines.

The core words come first, because the earlier symbol wins among equally good hits. Each names a picture of the sheet,
or an emoji by its code points. The other emoji follow: those of one character, then those made of several, and the
pictures that show English text come last. Every emoji is also known by the names that CLDR gives it.
"""

import argparse
import os
import re
import unicodedata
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
# The emoji that show English words, such as BACK, NEW and OK, or a building, a calendar or a ticket lettered in
# English: in another language they only mean something to whoever reads English, so they keep their English names
# alone, and a picture that shows the thing goes before them. The trade mark is a sign that every language uses.
ENGLISH_TEXT = re.compile("1F19[1-9A]|1F51[9A-D]|1F39F|1F3AB|1F3E[478BC]|1F4C[56]|1F4DB|1F4E[3ABE]|1F4F[04]|1F5D3|"
                          "1F5F3|1F69[6A]|1F6BE")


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


def library_order(core, others):
    """Among equally good hits the earlier picture wins, so the plainest come first: the core words' pictures, then the
    emoji of one character, then those made of several (a family, a flag, a keycap), and last those with English
    text."""
    def rank(picture):
        return 3 if ENGLISH_TEXT.fullmatch(picture) else 0 if picture in core else 2 if "-" in picture else 1

    return sorted(dict.fromkeys([*core, *others]), key=rank)


def words_of(text):
    return re.findall(r"[^\W_]+", text.casefold())


def name_length(name):
    """How many tokens the search counts in a name: its words, and an ASCII spelling of each word that has another."""
    words = words_of(name)
    alternates = []
    for word in words:
        if not word.isascii():
            spelt = "".join(c if c.isascii() else "?" for c in unicodedata.normalize("NFKD", word)
                            if not unicodedata.combining(c))
            if spelt not in words and spelt not in alternates:
                alternates.append(spelt)
    return len(words) + len(alternates)


def score(words, word):
    """How the search ranks a picture with these words, its name first, for the one word typed."""
    length = 1 + name_length(words[0]) if words else 1
    if times := words_of(words[0]).count(word) if words else 0:
        return 2 * times / length
    return 1 / length if any(word in words_of(other) for other in words[1:]) else 0


def without_stray_words(symbols, column, core_names, given):
    """Leaves out a name or synonym of several words where one of them would bring the picture first, although the
    picture does not show it on its own ("lugar de culto" for "lugar", "немного грустит" for "немного").

    The core words' pictures show what they carry as single words; where a picture that holds such a word only inside
    a phrase would rank above all of them for it, it loses the phrases that hold it. The core words' names stay. given
    holds the words that the core words give: an emoji's CLDR keyword that is one of them is left out afterwards, so it
    does not count here."""
    def alone(picture, words):
        return {parts[0] for parts in map(words_of, words) if len(parts) == 1
                and (picture in core_names or " ".join(parts) not in given)}

    holders = {}
    for place, (picture, fields) in enumerate(symbols):
        for word in {part for entry in fields[column] for part in words_of(entry)}:
            holders.setdefault(word, []).append(place)
    for picture, fields in symbols:
        if picture not in core_names:
            continue
        for word in alone(picture, fields[column]):
            shown = [(score(symbols[other][1][column], word), -other) for other in holders[word]
                     if symbols[other][0] in core_names and word in alone(symbols[other][0], symbols[other][1][column])]
            best = max(shown)
            # A word that stands alone among an emoji's own words is one that the emoji shows, as "heart" or "face"
            # is: the phrases that hold it say more of the same thing.
            others = [other for other in holders[word] if symbols[other][0] not in core_names]
            if any(word in alone(symbols[other][0], symbols[other][1][column]) for other in others):
                continue
            for other in holders[word]:
                words = symbols[other][1][column]
                if word in alone(symbols[other][0], words) or (score(words, word), -other) <= best:
                    continue
                kept = [entry for entry in words[1:] if len(words_of(entry)) == 1 or word not in words_of(entry)]
                # A name gives way only to another of its words that the picture also carries on its own and that
                # no other picture carries at all ("culto" for "lugar de culto"): a word that it only holds in a
                # phrase may be what the phrase says of the thing ("green" of the apple), not the thing.
                name = words[0]
                if word in words_of(name) and name not in core_names.get(symbols[other][0], []):
                    rest = [part for part in words_of(name) if part != word and part in alone(symbols[other][0], words)
                            and holders.get(part) == [other]]
                    name = rest[0] if rest else name
                symbols[other][1][column] = [name, *(entry for entry in kept if entry != name)]


# What the pictures with English text are called in the other languages: their English name, said to be English.
ENGLISH = {"es": "inglés", "fr": "anglais", "it": "inglese", "ru": "английский", "pt": "inglês", "ca": "anglès",
           "eu": "ingelesa", "gl": "inglés"}


def library_words(header, rows, names, others):
    """The pictures in the library's order, each with its words in every language, its name first.

    rows are the lines of core-words.csv below the header, names the CLDR words by language and code points, and
    others the pictures that the core words do not name. A name belongs to one picture: a later picture whose first word
    is another's name is named by a word of its own that no other picture is named by. A word that the core words give
    to a picture is left out of the CLDR keywords of every other picture, since the core words give each word to the
    picture that shows it. A picture with English text carries no word of another language: there it is called by its
    English name, and what that is in English."""
    core = {picture: dict(zip(header[1:], (field.split(",") for field in fields))) for picture, *fields in rows}
    symbols = []
    for picture in library_order(core, others):
        fields = []
        for language in header[1:]:
            own, cldr = core.get(picture, {}).get(language, []), names[language].get(picture, [])
            if cldr:
                cldr = [said_once(language, cldr[0], names), *cldr[1:]]
            fields.append(spellings(language, own + cldr))
        symbols.append((picture, fields))
    for column, language in enumerate(header[1:]):
        given = {word for own in core.values() for word in spellings(language, own.get(language, []))}
        named = {picture: own[language][:1] for picture, own in core.items() if own[language][0]}
        without_stray_words(symbols, column, named, given)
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
        for picture, fields in symbols:
            own = spellings(language, core.get(picture, {}).get(language, []))
            fields[column][1:] = [word for word in fields[column][1:] if word in own or word not in given]
    for picture, fields in symbols:
        if ENGLISH_TEXT.fullmatch(picture):
            english = fields[header.index("en") - 1][0]
            for column, language in enumerate(header[1:]):
                if language != "en":
                    fields[column] = [f"{english} ({ENGLISH[language]})"]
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
        if ENGLISH_TEXT.fullmatch(picture) and any(fields[1:]):
            raise SystemExit(f"{args.core_words}: {picture} shows English text and can have English words alone")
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
