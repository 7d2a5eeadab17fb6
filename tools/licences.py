"""Checks the package's copyright file, alone, against docs/third-party.md, and against the files that it covers.

    licences.py COPYRIGHT THIRD-PARTY [ROOT]

COPYRIGHT must be in the machine-readable form (copyright-format 1.0), and each licence that it names must have its
text: the full text, or, for a licence that /usr/share/common-licenses holds, a pointer to that file.

THIRD-PARTY is docs/third-party.md. Each row of the tables of its sections on what the package installs names its
packages in the column "package" and its licences in the column "licence", in the short names of the copyright file.
Each of those packages must be named in the Comment of a Files paragraph that has at least the row's licences, and
each Files paragraph but the first must name such a package and no licence that its rows lack, save our own GPL-3+.
A row with the column "languages" names the word lists that its packages are in: exactly those lists' paragraphs
name them. So a new source is one row in third-party.md, and its package and licence in each paragraph it goes into.

With ROOT, the folder into which the package is unpacked: every pattern of a Files paragraph matches an installed
file, and every font and word list falls under a paragraph of its own, not under the one of our own work. Every
picture is held to the paragraph of what it is drawn from: an emoji of the symbol library, or a picture drawn with the
icon font's glyphs, to the paragraph that names that package, and which governs no other file; our own drawings, the
logos among them, to that of our own work. A picture that comes from none of the sources that the build draws from is
a fault. The package's record of its sources (usr/share/doc/koralu/sources) holds every package that the copyright
file names, at the version that it gives (or in place of it, as the record says), and the copyright file names each
package that the record says feeds the package.
"""

import re
import sys
from pathlib import Path

from debian.copyright import Copyright
from debian.deb822 import Deb822

from make_pictures import icon_font_pictures, sheet_pictures, table_paths

SHIPPED_SECTIONS = ["Fonts", "Pictures", "Symbols", "Word lists"]
LANGUAGES = {"English": "en", "Spanish": "es", "French": "fr", "Italian": "it", "Portuguese": "pt", "Russian": "ru",
             "Catalan": "ca", "Galician": "gl", "Basque": "eu"}
OWN = "GPL-3+"
COMMON_LICENCES = Path("/usr/share/common-licenses")
# Shorter than this, a text can only be a pointer to the licence.
FULL_TEXT_LINES = 8
DICTS = "usr/lib/koralu/share/koralu/dicts/"
THIRD_PARTY_FOLDERS = ["usr/lib/koralu/res/fonts/", DICTS]
RECORD = "usr/share/doc/koralu/sources"
SOURCE = Path(__file__).resolve().parents[1]
ICON_FONT = "fonts-material-design-icons-iconfont"
EMOJI = "ruby-gemojione"
# The symbol library names an emoji by its code points, and our own drawings by a word.
LIBRARY = "usr/lib/koralu/res/symbols/koralu/symbols/koralu"
EMOJI_NAME = re.compile(r"[0-9A-F]{4,6}(?:-[0-9A-F]{4,6})*")


def licence_names(synopsis):
    return [name for name in re.split(r"\s+(?:and|or)\s+|,\s*", synopsis.strip()) if name]


def common_file(name):
    """The file of /usr/share/common-licenses that holds the licence, or None."""
    path = COMMON_LICENCES / name.removesuffix("+")
    return path if path.is_file() else None


def check_texts(copyright):
    """The faults of the licences' texts."""
    faults = []
    texts = {paragraph.license.synopsis: paragraph.license.text for paragraph in copyright.all_license_paragraphs()}
    named = set()
    for paragraph in copyright.all_files_paragraphs():
        for name in licence_names(paragraph.license.synopsis):
            named.add(name)
            if name not in texts and not paragraph.license.text.strip():
                faults.append(f"the licence {name} of {' '.join(paragraph.files)} has no text")
    for name, text in texts.items():
        if name not in named:
            faults.append(f"the licence {name} is given but no file is under it")
        elif common := common_file(name):
            if str(common) not in " ".join(text.split()):
                faults.append(f"the licence {name} does not point to {common}")
        elif len([line for line in text.splitlines() if line.strip()]) < FULL_TEXT_LINES:
            faults.append(f"the licence {name} has no full text, and {COMMON_LICENCES} lacks it")
    return faults


def table_rows(markdown):
    """Each row of the tables of the shipped sections, as a dictionary from the header's words."""
    rows, section, header = [], None, None
    for line in markdown.splitlines():
        if line.startswith("## "):
            section, header = line[3:].strip(), None
        elif section in SHIPPED_SECTIONS and line.startswith("|"):
            cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
            if header is None:
                header = cells
            elif not set("".join(cells)) <= set("-: "):
                rows.append(dict(zip(header, cells)))
        else:
            header = None
    return rows


def row_packages(cell):
    """The packages of a cell such as "npm @zxcvbn-ts/language-en, fonts-noto-core (only Noto Sans itself)"."""
    cell = re.sub(r"\([^)]*\)", "", cell)
    return [name.strip().removeprefix("npm ").strip() for name in cell.split(",") if name.strip()]


def names_package(paragraph, package):
    return re.search(rf"(?<![\w@/.-]){re.escape(package)}(?![\w/-])", paragraph.comment or "") is not None


def dict_language(paragraph):
    files = list(paragraph.files)
    return files[0].removeprefix(DICTS) if len(files) == 1 and files[0].startswith(DICTS) else None


def check_agreement(copyright, markdown):
    """The faults of third-party.md and the copyright file against each other."""
    faults = []
    known = {name for paragraph in [*copyright.all_files_paragraphs(), *copyright.all_license_paragraphs()]
             for name in licence_names(paragraph.license.synopsis)}
    paragraphs = [paragraph for paragraph in copyright.all_files_paragraphs() if list(paragraph.files) != ["*"]]
    given = {}  # What the rows give each package.
    for row in table_rows(markdown):
        packages, cell = row_packages(row.get("package", "")), row.get("licence", "")
        licences = {token for token in re.findall(r"[\w.+-]+", cell) if token in known}
        if not packages or not licences:
            faults.append(f"third-party.md: the row {' | '.join(row.values())} names no package or no licence of "
                          "the copyright file")
            continue
        languages = {LANGUAGES[word] for word in re.findall(r"\w+", row.get("languages", "")) if word in LANGUAGES}
        lists = set()
        for package in packages:
            given.setdefault(package, set()).update(licences)
            naming = [paragraph for paragraph in paragraphs if names_package(paragraph, package)]
            if not naming:
                faults.append(f"{package}: no paragraph of the copyright file names it")
            for paragraph in naming:
                if missing := licences - set(licence_names(paragraph.license.synopsis)):
                    faults.append(f"{package}: the paragraph of {' '.join(paragraph.files)} lacks its licence "
                                  f"{', '.join(sorted(missing))}")
            lists.update(dict_language(paragraph) for paragraph in naming)
        if "languages" in row and lists - {None} != languages:
            faults.append(f"{', '.join(packages)}: third-party.md gives the lists {', '.join(sorted(languages))}, "
                          f"the copyright file {', '.join(sorted(lists - {None}))}")
    for paragraph in paragraphs:
        packages = [package for package in given if names_package(paragraph, package)]
        files = " ".join(paragraph.files)
        if not packages:
            faults.append(f"the paragraph of {files} names no package of third-party.md")
        allowed = set().union(*(given[package] for package in packages)) | {OWN}
        if extra := set(licence_names(paragraph.license.synopsis)) - allowed:
            faults.append(f"the paragraph of {files} names the licence {', '.join(sorted(extra))}, which "
                          "third-party.md does not give its packages")
    return faults


def pattern(files_pattern):
    """The expression of a pattern of a Files field, where * stands for any text, slashes too, and ? for a character."""
    return re.compile("".join(".*" if c == "*" else "." if c == "?" else re.escape(c) for c in files_pattern))


def picture_sources(source=SOURCE):
    """What each picture that the build draws is drawn from, by the end of its installed path: the package whose
    glyphs it is drawn with, or None for our own drawings."""
    pictures = {}
    folder = source / "data/pictures"
    for sheet in [*sorted(folder.glob("*.svg")), folder / "icons.txt"]:
        glyphs = icon_font_pictures(sheet)
        paths = [path for path, _ in sheet_pictures(sheet)] if sheet.suffix == ".svg" else list(table_paths(sheet))
        pictures.update({f"{path}.png": ICON_FONT if path in glyphs else None for path in paths})
    for path, _ in sheet_pictures(source / "data/symbols/core-words.svg"):
        pictures[f"{LIBRARY.rpartition('/')[2]}{path.name}"] = None
    return pictures


def picture_source(file, pictures):
    """The package that an installed picture is drawn from, None for our own, or "?" when no source draws it."""
    if file.startswith(LIBRARY) and EMOJI_NAME.fullmatch(file.removeprefix(LIBRARY)):
        return EMOJI
    parts = file.split("/")
    for start in range(len(parts)):
        if (end := "/".join(parts[start:])) in pictures:
            return pictures[end]
    return "?"


def is_picture(file):
    return file.endswith(".png") or file.startswith(LIBRARY)


def check_installed(copyright, root, pictures):
    """The faults of the copyright file against the files of the unpacked package."""
    installed = sorted(str(path.relative_to(root)) for path in root.rglob("*") if path.is_file() or path.is_symlink())
    faults = []
    paragraphs = list(copyright.all_files_paragraphs())
    for paragraph in paragraphs[1:]:
        for files_pattern in paragraph.files:
            if not any(pattern(files_pattern).fullmatch(file) for file in installed):
                faults.append(f"the pattern {files_pattern} matches no installed file")
    governed = {}  # The files of each paragraph, by its index.
    for file in installed:
        index = max(i for i, p in enumerate(paragraphs) if i == 0 or any(pattern(f).fullmatch(file) for f in p.files))
        governed.setdefault(index, []).append(file)
        files = " ".join(paragraphs[index].files)
        if file.startswith(tuple(THIRD_PARTY_FOLDERS)) and index == 0:
            faults.append(f"{file} falls under the paragraph of our own work")
        if not is_picture(file):
            continue
        source = picture_source(file, pictures)
        if source == "?":
            faults.append(f"{file} is drawn from none of the sources that the build draws pictures from")
        elif source is None and index != 0:
            faults.append(f"{file} is our own drawing, but falls under the paragraph of {files}")
        elif source and (index == 0 or not names_package(paragraphs[index], source)):
            faults.append(f"{file} is drawn from {source}, but falls under the paragraph of {files}")
    # A paragraph of pictures drawn from a package covers no other file; the pictures have been held above.
    for index, files in governed.items():
        if sources := {picture_source(file, pictures) for file in files if is_picture(file)} - {None, "?"}:
            for file in (file for file in files if not is_picture(file)):
                faults.append(f"the paragraph of {' '.join(paragraphs[index].files)}, which covers pictures drawn "
                              f"from {', '.join(sorted(sources))}, also covers {file}")
    return faults


def check_record(copyright, markdown, root):
    """The faults of the package's record of its sources against the copyright file."""
    record_file = root / RECORD
    if not record_file.is_file():
        return [f"the package has no record of its sources, {RECORD}"]
    record = {entry.get("Package"): entry for entry in Deb822.iter_paragraphs(record_file.read_text(encoding="utf-8"))}
    faults = []
    paragraphs = [paragraph for paragraph in copyright.all_files_paragraphs() if list(paragraph.files) != ["*"]]
    packages = {package for row in table_rows(markdown) for package in row_packages(row.get("package", ""))}
    for package in sorted(packages):
        naming = [paragraph for paragraph in paragraphs if names_package(paragraph, package)]
        entry = record.get(package)
        if naming and (entry is None or not entry.get("Version") or not entry.get("Feeds")):
            faults.append(f"{package}: the copyright file names it, but the record gives no version of it and what "
                          "it feeds")
            continue
        for paragraph in naming:
            given = re.search(rf"(?<![\w@/.-]){re.escape(package)} (\d[\w.+:~-]*\w)", paragraph.comment or "")
            # The build takes a later Debian revision of a pinned version that the archive no longer has.
            if given and given[1] not in (entry["Version"], entry.get("Pinned")):
                faults.append(f"{package}: the copyright file gives the version {given[1]}, the record "
                              f"{entry['Version']}")
    for package, entry in record.items():
        if entry.get("Feeds") and not any(names_package(paragraph, package) for paragraph in paragraphs):
            faults.append(f"{package}: the record says it feeds {entry['Feeds']}, but no paragraph of the copyright "
                          "file names it")
    return faults


def check(copyright_text, markdown, root=None, pictures=None):
    """Every fault, in words; none when the files are sound. PICTURES stands in for picture_sources()."""
    try:
        copyright = Copyright(copyright_text.splitlines(keepends=True), strict=True)
    except Exception as error:  # The parser raises several kinds, all of them for a malformed file.
        return [f"not in copyright-format 1.0: {error}"]
    first = next(iter(copyright.all_files_paragraphs()), None)
    if not first or list(first.files) != ["*"]:
        return ["the first Files paragraph is not the one of our own work, Files: *"]
    faults = check_texts(copyright) + check_agreement(copyright, markdown)
    if not root:
        return faults
    pictures = picture_sources() if pictures is None else pictures
    return faults + check_installed(copyright, root, pictures) + check_record(copyright, markdown, root)


def main():
    if len(sys.argv) not in (3, 4):
        raise SystemExit(__doc__)
    root = Path(sys.argv[3]) if len(sys.argv) == 4 else None
    faults = check(Path(sys.argv[1]).read_text(encoding="utf-8"), Path(sys.argv[2]).read_text(encoding="utf-8"),
                   root)
    for fault in faults:
        print(fault, file=sys.stderr)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
