"""Extracts the texts to translate, and checks the catalogues against them.

    translations.py extract SOURCE OUTPUT   writes the template of every text that src/, the slides and the style
                                            presets' cell styles show
    translations.py check SOURCE            fails unless each catalogue named in po/LINGUAS is whole and sound

A catalogue is sound when msgfmt accepts it with --check against the template's formats, when every text of the
template is translated and none is fuzzy, when each translation keeps its text's placeholders and the spaces, line
breaks and closing punctuation at its ends, and when it follows its language's typography.
"""

import argparse
import configparser
import re
import subprocess
import sys
import tempfile
from pathlib import Path

# `_()` translates at once, `N_()` marks a text that is translated where it is shown, and `ngettext()` takes the
# form for a number. `C_()` and `NC_()` do the same as the first two for a text that takes a context, which comes
# first. A comment that begins "TRANSLATORS:" just before a text goes into the template with it.
KEYWORDS = ["_", "N_", "ngettext:1,2", "C_:1c,2", "NC_:1c,2"]
SLIDES = Path("data/first-steps/first-steps")
STYLES = Path("data/styles")


def slide_keys(source):
    """The keys of the slides' texts, which their reader looks up with the interface language."""
    return re.findall(r"^(\d+)=", (source / SLIDES).read_text(encoding="utf-8"), re.MULTILINE)


def style_names(source):
    """The names of the presets' cell styles, which the program shows translated, each with the first file to name
    it."""
    names = {}
    for file in sorted((source / STYLES).glob("*.ini")):
        ini = configparser.ConfigParser(interpolation=None)
        ini.read_string(file.read_text(encoding="utf-8"), str(file))
        for name in ini.get("Preset", "cell_styles", fallback="").split(","):
            names.setdefault(name.strip(), file.relative_to(source))
    names.pop("", None)
    return names


def write_style_template(source, output):
    entries = [f'#: {file}\nmsgid "{name}"\nmsgstr ""\n' for name, file in style_names(source).items()]
    header = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
    output.write_text("\n".join([header] + entries), encoding="utf-8")


def languages(source):
    text = (source / "po/LINGUAS").read_text(encoding="utf-8")
    return [word for line in text.splitlines() for word in line.split("#")[0].split()]


def run(*command):
    subprocess.run(command, check=True)


def extract(source, output):
    code = sorted(str(path.relative_to(source)) for path in (source / "src").rglob("*")
                  if path.suffix in (".cpp", ".h"))
    common = ["xgettext", "--from-code=UTF-8", "--no-wrap", "--add-comments=TRANSLATORS:", "--package-name=koralu"]
    with tempfile.TemporaryDirectory() as folder:
        program = Path(folder) / "program.pot"
        slides = Path(folder) / "slides.pot"
        run(*common, "--language=C++", "--keyword", *[f"--keyword={word}" for word in KEYWORDS], "-o", program,
            "--directory", source, *code)
        run(*common, "--language=Desktop", "--keyword", *[f"--keyword={key}" for key in slide_keys(source)], "-o",
            slides, "--directory", source, SLIDES)
        styles = Path(folder) / "styles.pot"
        write_style_template(source, styles)
        run("msgcat", "--no-wrap", "--use-first", "-o", output, program, slides, styles)


def unquote(quoted):
    """The text of one or more quoted strings, its escapes left as they are."""
    return "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', quoted))


def entries(catalogue):
    """The (flags, context, msgid, translations) of every live entry of a catalogue that msgmerge has written without
    wrapping; the header and the obsolete entries are left out, and the context is empty for an entry without one.
    Each translation is a pair of the text it renders and its own text: the one of a plain entry, or each plural form
    of one with plural forms, the first rendering the singular."""
    found = []
    flags, field, texts = "", None, {}
    for line in catalogue.read_text(encoding="utf-8").splitlines() + [""]:
        if line.startswith("#,"):
            flags = line
        elif re.match(r"msg(ctxt|id|id_plural|str|str\[\d+\]) ", line):
            field, _, quoted = line.partition(" ")
            texts[field] = quoted
        elif line.startswith('"') and field:
            texts[field] += line
        elif not line.strip():
            if "msgid" in texts:
                msgid = unquote(texts["msgid"])
                plural = unquote(texts.get("msgid_plural", texts["msgid"]))
                forms = sorted(field for field in texts if field.startswith("msgstr["))
                translations = ([(msgid if form == "msgstr[0]" else plural, unquote(texts[form])) for form in forms]
                                if forms else [(msgid, unquote(texts.get("msgstr", "")))])
                found.append((flags, unquote(texts.get("msgctxt", "")), msgid, translations))
            flags, field, texts = "", None, {}
    return [entry for entry in found if entry[2]]


PLACEHOLDER = re.compile(r"%(?:\d+\$)?[-+ #0]*\d*(?:\.\d+)?[hlLqjzt]*[diouxXeEfFgGcsp%]|\{\w*\}")
ENDING = re.compile(r"(?:\\n|\s|\.\.\.|…|[.:?!])*$")


def ending(text):
    """The spaces, line breaks and closing punctuation at the end, the ellipsis counted as one mark. A space before a
    mark is the language's typography (French writes "Quitter ?"), and is left out."""
    return re.sub(r"\s+(?=[.:?!])", "", ENDING.search(text).group().replace("…", "..."))


def beginning(text):
    """The spaces at the start. A space before a mark is typography, as at the end, and is left out."""
    return re.match(r"\s*", re.sub(r"^\s+(?=[.:?!])", "", text)).group()


def faults_of(msgid, msgstr):
    faults = []
    if sorted(PLACEHOLDER.findall(msgid)) != sorted(PLACEHOLDER.findall(msgstr)):
        faults.append("its placeholders differ")
    if beginning(msgid) != beginning(msgstr):
        faults.append("it begins differently")
    # Another language may end a question or a sentence its own way, but not drop the mark or add one. The point of
    # a one-word abbreviation such as "Misc." is no sentence's end.
    theirs, ours = ending(msgid), ending(msgstr)
    if " " not in msgid.strip() and theirs == ".":
        theirs, ours = "", ours.removesuffix(".")
    if theirs.strip(".:?!") != ours.strip(".:?!") or bool(theirs.strip()) != bool(ours.strip()):
        faults.append("it ends differently")
    return faults


# French keeps : ; ? ! and » off the word before them, and « off the word after it, by a space that does not break
# (U+00A0, or the narrow U+202F), so that a mark never wraps onto a line of its own.
NO_BREAK = "\u00a0\u202f"
SPACED_AFTER_WORD = ":;?!»"
SPACED_BEFORE_WORD = "«"


def unescaped(text):
    """The text with its escapes as the program shows them, so that a line break after a mark counts as a space."""
    return re.sub(r"\\(.)", lambda escape: {"n": "\n", "t": "\t"}.get(escape[1], escape[1]), text)


def french_spacing_faults(text):
    """Each mark that lacks its no-break space. A mark within a word is no prose and is left alone: a time (10:30),
    an address (https://, ?q=), a drive (C:\\), a format (%d:%02d); so is one that follows another (?!), and a key
    after "+" (Ctrl+?)."""
    text = PLACEHOLDER.sub("0", unescaped(text))
    faults = []
    for at, mark in enumerate(text):
        before, after = text[at - 1:at], text[at + 1:at + 2]
        if mark in SPACED_AFTER_WORD:
            within_word = before.strip() and (after.isalnum() or after in ("/", "\\"))
            spaced = before and before in NO_BREAK
            if not (spaced or within_word or before == "+" or mark in ":;?!" and before and before in "?!"):
                faults.append(f'it needs a no-break space before "{mark}"')
        elif mark in SPACED_BEFORE_WORD and not (after and after in NO_BREAK):
            faults.append(f'it needs a no-break space after "{mark}"')
    return list(dict.fromkeys(faults))


TYPOGRAPHY = {"fr": french_spacing_faults}


def check_language(source, template, language, folder):
    catalogue = source / "po" / f"{language}.po"
    if not catalogue.is_file():
        return [f"{catalogue}: named in LINGUAS but missing"]
    result = subprocess.run(["msgfmt", "--check", "-o", "/dev/null", catalogue], capture_output=True, text=True)
    if result.returncode != 0:
        return [result.stderr.strip()]
    problems = []
    # Merged with the template, the catalogue takes the template's format flags, and msgfmt checks them.
    merged = Path(folder) / f"{language}.po"
    subprocess.run(["msgmerge", "--quiet", "--no-fuzzy-matching", "--no-wrap", "-o", merged, catalogue, template],
                   check=True)
    result = subprocess.run(["msgfmt", "--check", "-o", "/dev/null", merged], capture_output=True, text=True)
    if result.returncode != 0:
        problems.append(f"{catalogue}, merged with the template: {result.stderr.strip()}")
    for flags, context, msgid, translations in entries(merged):
        # One English text may stand in several entries, each with its own context.
        meaning = f" ({context})" if context else ""
        if not all(msgstr for _, msgstr in translations):
            problems.append(f"{catalogue}: not translated: \"{msgid}\"{meaning}")
        else:
            if "fuzzy" in flags:
                problems.append(f"{catalogue}: fuzzy: \"{msgid}\"{meaning}")
            typography = TYPOGRAPHY.get(language, lambda text: [])
            for original, msgstr in translations:
                problems.extend(f"{catalogue}: \"{original}\"{meaning}: {fault}"
                                for fault in faults_of(original, msgstr) + typography(msgstr))
    return problems


def check(source):
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        template = Path(folder) / "koralu.pot"
        extract(source, template)
        for language in languages(source):
            problems += check_language(source, template, language, folder)
    # A catalogue left out of LINGUAS would be neither checked nor installed.
    problems += [f"{file}: not named in LINGUAS" for file in sorted((source / "po").glob("*.po"))
                 if file.stem not in languages(source)]
    for problem in problems:
        print(problem, file=sys.stderr)
    return not problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("action", choices=["extract", "check"])
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path, nargs="?")
    args = parser.parse_args()
    if args.action == "extract":
        extract(args.source.resolve(), args.output.resolve())
    elif not check(args.source.resolve()):
        sys.exit(1)


if __name__ == "__main__":
    main()
