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
file, and every font and word list falls under a paragraph of its own, not under the one of our own work.
"""

import re
import sys
from pathlib import Path

from debian.copyright import Copyright

SHIPPED_SECTIONS = ["Fonts", "Pictures", "Symbols", "Word lists"]
LANGUAGES = {"English": "en", "Spanish": "es", "French": "fr", "Italian": "it", "Portuguese": "pt", "Russian": "ru",
             "Catalan": "ca", "Galician": "gl", "Basque": "eu"}
OWN = "GPL-3+"
COMMON_LICENCES = Path("/usr/share/common-licenses")
# Shorter than this, a text can only be a pointer to the licence.
FULL_TEXT_LINES = 8
DICTS = "usr/lib/koralu/share/koralu/dicts/"
THIRD_PARTY_FOLDERS = ["usr/lib/koralu/res/fonts/", DICTS]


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


def check_installed(copyright, root):
    """The faults of the copyright file against the files of the unpacked package."""
    installed = sorted(str(path.relative_to(root)) for path in root.rglob("*") if path.is_file() or path.is_symlink())
    faults = []
    paragraphs = list(copyright.all_files_paragraphs())
    for paragraph in paragraphs[1:]:
        for files_pattern in paragraph.files:
            if not any(pattern(files_pattern).fullmatch(file) for file in installed):
                faults.append(f"the pattern {files_pattern} matches no installed file")
    for file in installed:
        if file.startswith(tuple(THIRD_PARTY_FOLDERS)):
            governing = [p for p in paragraphs if any(pattern(f).fullmatch(file) for f in p.files)]
            if list(governing[-1].files) == ["*"]:
                faults.append(f"{file} falls under the paragraph of our own work")
    return faults


def check(copyright_text, markdown, root=None):
    """Every fault, in words; none when the files are sound."""
    try:
        copyright = Copyright(copyright_text.splitlines(keepends=True), strict=True)
    except Exception as error:  # The parser raises several kinds, all of them for a malformed file.
        return [f"not in copyright-format 1.0: {error}"]
    first = next(iter(copyright.all_files_paragraphs()), None)
    if not first or list(first.files) != ["*"]:
        return ["the first Files paragraph is not the one of our own work, Files: *"]
    faults = check_texts(copyright) + check_agreement(copyright, markdown)
    return faults + check_installed(copyright, root) if root else faults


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
