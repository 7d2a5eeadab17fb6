"""Makes the source of the program's own symbol library: koralu.csv, and a PNG file for each of its lines.

The core words come first, because the earlier symbol wins among equally good hits. Each names a picture of the sheet,
or an emoji by its code points. The other emoji follow. Every emoji is also known by the names that CLDR gives it.
"""

import argparse
import os
import re
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from make_pictures import SVG, render, sheet_pictures

EMOJI = "usr/share/rubygems-integration/all/gems/gemojione-*/assets/svg/*.svg"
CLDR = "usr/share/unicode/cldr/common"
# The skin tones, and the revolver: CLDR calls it a water pistol, so it would be offered to whoever wants water.
LEFT_OUT = re.compile("1F3F[B-F]|1F52B")
# The pictures' file names leave out the joiner and the variation selector.
INVISIBLE = "\u200d\ufe0f"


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

    core = {}
    for picture, *fields in rows:
        if picture not in pictures or picture in core or len(fields) != len(names):
            raise SystemExit(f"{args.core_words}: {picture} needs a picture of its own and a field for each language")
        core[picture] = dict(zip(names, (field.split(",") for field in fields)))

    lines = [header]
    for picture in dict.fromkeys([*core, *pictures]):
        words = (core.get(picture, {}).get(code, []) + names[code].get(picture, []) for code in names)
        lines.append([picture, *(",".join(dict.fromkeys(alternatives)) for alternatives in words)])

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for job in [pool.submit(update_picture, args.output / f"{name}.png", *how) for name, how in pictures.items()]:
            job.result()
    (args.output / "koralu.csv").write_text("".join(";".join(line) + "\n" for line in lines), encoding="utf-8")


if __name__ == "__main__":
    main()
