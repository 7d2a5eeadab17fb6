"""The Galician list offers words as today's norm spells them, and leaves out those that only an older spelling has."""

import re
import sys
import unittest
from pathlib import Path

LISTS = Path(sys.argv[1])

# Each old spelling with the word that the norm writes in its place.
GALICIAN = [
    ("augua", "auga"),
    ("i-auga", "auga"),
    ("co-a", "coa"),
    ("un-ha", "unha"),
    ("ve-lo", "velo"),
    ("construir", "construír"),
    ("duas", "dúas"),
]

# The article or a pronoun joined by a hyphen, as older spellings wrote "co-a", "n-a", "i-a" and "ve-lo".
JOINED = re.compile(r"(?:^|-)(?:[oa]s?|l[oa]s?|n[oa]s?|h[ao]s?|i)(?:-|$)")


class Galician(unittest.TestCase):
    def setUp(self):
        self.words = (LISTS / "gl").read_text(encoding="utf-8").splitlines()[1:]

    def test_old_spellings_are_left_out_and_the_current_ones_kept(self):
        words = set(self.words)
        for old, current in GALICIAN:
            with self.subTest(old):
                self.assertFalse(old in words, f"{old} is offered")
                self.assertTrue(current in words, f"{current} is not offered")

    def test_no_word_joins_an_article_or_a_pronoun_by_a_hyphen(self):
        self.assertEqual([word for word in self.words if "-" in word and JOINED.search(word)], [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
