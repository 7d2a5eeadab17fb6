"""Each shipped word list was built from the packages that lists are made from, and read nothing of those that only
score them, whose terms no list may take on."""

import os
import sys
import unittest
from pathlib import Path

LISTS, RECORDS, PACKAGES, SCORING = (Path(argument) for argument in sys.argv[1:5])


def spellings(folder):
    """A folder as the records may name it: as given, and with its links resolved."""
    return {str(folder), os.path.realpath(folder)}


class Sources(unittest.TestCase):
    def test_no_list_reads_the_scoring_packages(self):
        codes = sorted(path.name for path in LISTS.iterdir() if path.is_file())
        self.assertIn("ca", codes)
        for code in codes:
            with self.subTest(code):
                record = RECORDS / f"words-{code}.read"
                self.assertTrue(record.exists(), f"{code} was built without a record of what it read")
                read = record.read_text(encoding="utf-8").splitlines()
                # A record that holds none of the packages read would pass whatever the list was made from.
                self.assertTrue(any(name in line for line in read for name in spellings(PACKAGES)),
                                f"{code}: no package was recorded")
                scoring = [line for line in read if any(name in line for name in spellings(SCORING))]
                self.assertFalse(scoring, f"{code} read {len(scoring)} times from the scoring packages, first: "
                                 f"{scoring[:1]}")

    def test_commands_are_recorded(self):
        # Catalan is translated by running the translator, whose files only its command names.
        read = (RECORDS / "words-ca.read").read_text(encoding="utf-8")
        self.assertIn("apertium/apertium-por-cat/", read)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
