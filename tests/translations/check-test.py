"""The translations check passes a whole catalogue, and fails on each way that one can be wrong."""

import contextlib
import io
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import translations  # noqa: E402

CODE = ('const char* names[] = {N_("Say ")};\nvoid f() { string_printf(_("Open %s?"), _("board")); }\n'
        'void g(int n) { string_printf(ngettext("%d cell", "%d cells", n), n); }\n')
WHOLE = {"Say ": "Decir ", "Open %s?": "¿Abrir %s?", "board": "tablero", "Hello there.": "Hola.", "People": "Personas"}
CELLS = ["%d celda", "%d celdas"]


def catalogue(entries, cells=CELLS):
    header = '"Content-Type: text/plain; charset=UTF-8\\n"\n"Plural-Forms: nplurals=2; plural=(n != 1);\\n"'
    lines = [f'msgid ""\nmsgstr ""\n{header}\n']
    lines += [f'msgid "{msgid}"\nmsgstr "{msgstr}"\n' for msgid, msgstr in entries.items()]
    forms = "".join(f'msgstr[{index}] "{form}"\n' for index, form in enumerate(cells))
    lines.append(f'msgid "%d cell"\nmsgid_plural "%d cells"\n{forms}')
    return "\n".join(lines)


def write_source(source, po, languages="es\n", code=CODE, language="es"):
    for name, text in {"src/main.cpp": code, "data/first-steps/first-steps": "[Text]\n01=Hello there.\n",
                       "data/styles/a.ini": "[Preset]\ncell_styles = People,\n",
                       "po/LINGUAS": "# the languages\n" + languages, f"po/{language}.po": po}.items():
        (source / name).parent.mkdir(parents=True, exist_ok=True)
        (source / name).write_text(text, encoding="utf-8")


# One English text in two meanings, the first in a table and the second translated at once.
MEANINGS = ('const char* tracks[] = {NC_("music", "Play")};\n'
            '// TRANSLATORS: Followed by a space and a file name.\nvoid p() { C_("a sound", "Play"); }\n')


# French texts whose marks end words, and others whose marks are no prose: a time, a format, an address, a key.
FRENCH_CODE = CODE + ('void t() { _("Time: %s"); _("Files:\\n%s"); _("Show \\"%s\\""); _("Quit? Really!"); '
                      '_("Starts at %d:%02d or 10:30; see https://koralu.org/?q=1 or press Ctrl+?"); }\n')
FRENCH = {"Say ": "Dire ", "Open %s?": "Ouvrir %s\u00a0?", "board": "tableau", "Hello there.": "Bonjour.",
          "People": "Personnes", "Time: %s": "Heure\u00a0: %s", "Files:\\n%s": "Fichiers\u00a0:\\n%s",
          'Show \\"%s\\"': "Montrer «\u00a0%s\u202f»", "Quit? Really!": "Quitter\u00a0?!\u00a0Vraiment\u202f!",
          "Starts at %d:%02d or 10:30; see https://koralu.org/?q=1 or press Ctrl+?":
              "Commence à %d:%02d ou 10:30\u00a0; voir https://koralu.org/?q=1 ou appuyez sur Ctrl+?"}
FRENCH_CELLS = ["%d case", "%d cases"]


class Check(unittest.TestCase):
    def run_check(self, po, languages="es\n", code=CODE, language="es"):
        with tempfile.TemporaryDirectory() as folder:
            source = Path(folder)
            write_source(source, po, languages, code, language)
            errors = io.StringIO()
            with contextlib.redirect_stderr(errors):
                passed = translations.check(source)
            return passed, errors.getvalue()

    def test_a_whole_catalogue_passes(self):
        self.assertEqual(self.run_check(catalogue(WHOLE)), (True, ""))

    def test_each_fault_fails_and_is_named(self):
        cases = [
            ("missing", {**WHOLE, "board": None}, 'not translated: "board"'),
            ("empty", {**WHOLE, "board": ""}, 'not translated: "board"'),
            ("placeholder", {**WHOLE, "Open %s?": "¿Abrir?"}, '"Open %s?": its placeholders differ'),
            ("space", {**WHOLE, "Say ": "Decir"}, '"Say ": it ends differently'),
            ("mark", {**WHOLE, "Hello there.": "Hola"}, '"Hello there.": it ends differently'),
            ("slide", {**WHOLE, "Hello there.": None}, 'not translated: "Hello there."'),
            ("style", {**WHOLE, "People": None}, 'not translated: "People"'),
        ]
        for name, entries, expected in cases:
            with self.subTest(name):
                passed, errors = self.run_check(catalogue({k: v for k, v in entries.items() if v is not None}))
                self.assertFalse(passed)
                self.assertIn(expected, errors)

    def test_each_plural_form_is_checked(self):
        for name, cells, expected in [("missing", ["%d celda", ""], 'not translated: "%d cell"'),
                                      ("placeholder", ["%d celda", "celdas"], '"%d cells": its placeholders differ')]:
            with self.subTest(name):
                passed, errors = self.run_check(catalogue(WHOLE, cells))
                self.assertFalse(passed)
                self.assertIn(expected, errors)

    def test_fuzzy_malformed_and_absent_catalogues_fail(self):
        fuzzy = catalogue(WHOLE).replace('msgid "board"', '#, fuzzy\nmsgid "board"')
        malformed = catalogue(WHOLE).replace('"tablero"', '"tablero')
        for name, po, languages, expected in [("fuzzy", fuzzy, "es\n", 'fuzzy: "board"'),
                                              ("malformed", malformed, "es\n", "end-of-line within string"),
                                              ("absent", catalogue(WHOLE), "es fr\n", "named in LINGUAS but missing")]:
            with self.subTest(name):
                passed, errors = self.run_check(po, languages)
                self.assertFalse(passed)
                self.assertIn(expected, errors)

    def test_each_meaning_of_a_text_is_an_entry_of_its_own(self):
        music = '\nmsgctxt "music"\nmsgid "Play"\nmsgstr "Reproducir"\n'
        sound = '\nmsgctxt "a sound"\nmsgid "Play"\nmsgstr "Reproducir"\n'
        self.assertEqual(self.run_check(catalogue(WHOLE) + music + sound, code=CODE + MEANINGS), (True, ""))
        passed, errors = self.run_check(catalogue(WHOLE) + music, code=CODE + MEANINGS)
        self.assertFalse(passed)
        self.assertIn('not translated: "Play" (a sound)', errors)

    def test_a_space_before_a_closing_mark_is_typography(self):
        code = CODE + 'void c() { C_("after a label", ":"); }\n'
        colon = '\nmsgctxt "after a label"\nmsgid ":"\nmsgstr "\u00a0:"\n'
        self.assertEqual(self.run_check(catalogue(WHOLE) + colon, code=code), (True, ""))

    def test_french_keeps_each_mark_off_its_word_by_a_no_break_space(self):
        def check_french(entries):
            return self.run_check(catalogue(entries, FRENCH_CELLS), "fr\n", FRENCH_CODE, "fr")

        self.assertEqual(check_french(FRENCH), (True, ""))
        before = 'it needs a no-break space before "{}"'.format
        cases = [
            ("a plain space", "Time: %s", "Heure : %s", [before(":")]),
            ("no space", "Open %s?", "Ouvrir %s?", [before("?")]),
            ("before a line break", "Files:\\n%s", "Fichiers :\\n%s", [before(":")]),
            ("quotes", 'Show \\"%s\\"', "Montrer « %s »", ['it needs a no-break space after "«"', before("»")]),
            ("each mark once", "Quit? Really!", "Quitter ? Vraiment !", [before("?"), before("!")]),
            ("prose beside what is not", "Starts at %d:%02d or 10:30; see https://koralu.org/?q=1 or press Ctrl+?",
             "Commence à %d:%02d ou 10:30 ; voir https://koralu.org/?q=1 ou appuyez sur Ctrl+?", [before(";")]),
        ]
        for name, msgid, msgstr, faults in cases:
            with self.subTest(name):
                passed, errors = check_french({**FRENCH, msgid: msgstr})
                self.assertFalse(passed)
                self.assertEqual([line.partition(": ")[2] for line in errors.splitlines()],
                                 [f'"{msgid}": {fault}' for fault in faults])

    def test_the_template_gives_the_translators_each_context_and_comment(self):
        with tempfile.TemporaryDirectory() as folder:
            source = Path(folder)
            write_source(source, catalogue(WHOLE), code=MEANINGS)
            translations.extract(source, source / "koralu.pot")
            template = (source / "koralu.pot").read_text(encoding="utf-8")
        self.assertIn('msgctxt "music"\nmsgid "Play"', template)
        self.assertRegex(template, r'#\. TRANSLATORS: Followed by a space and a file name\.\n#: [^\n]*\n'
                                   r'msgctxt "a sound"\nmsgid "Play"')

    def test_a_catalogue_left_out_of_the_languages_fails(self):
        passed, errors = self.run_check(catalogue(WHOLE), languages="")
        self.assertFalse(passed)
        self.assertIn("es.po: not named in LINGUAS", errors)


if __name__ == "__main__":
    unittest.main()
