"""Each list offers a vulgar word only after the everyday words that begin the same way, and still offers it; the
everyday words that the rated lists of vulgar words also carry keep their places."""

import sys
import unittest
from pathlib import Path

LISTS = Path(sys.argv[1])

# Each vulgar word with an everyday word that begins the same way and that the sources count as less common.
LATER = {
    "en": [("shit", "shirt"), ("bastard", "basketball"), ("damn", "damage")],
    "es": [("mierda", "miembro"), ("cabrón", "cable")],
    "fr": [("merde", "mercredi"), ("con", "content")],
    "it": [("merda", "mercato"), ("stronzo", "struttura")],
    "pt": [("merda", "mercado"), ("porra", "porto")],
    "ru": [("сука", "сумка")],
    "ca": [("merda", "mercat"), ("collons", "colors")],
    "eu": [("ostia", "ostra"), ("txorta", "txosna")],
    "gl": [("merda", "mercado"), ("carallo", "carta")],
}

# Everyday words that a rated list also carries, each offered among the first words of its list, where its use puts it.
KEPT = {"en": ["stupid", "idiot", "sex"], "es": ["comer", "idiota"], "fr": ["gros", "mettre"], "it": ["idiota"],
        "pt": ["idiota"]}
FIRST = 5_000


def words(code):
    return (LISTS / code).read_text(encoding="utf-8").splitlines()[1:]


class Vulgar(unittest.TestCase):
    def test_a_vulgar_word_comes_after_the_everyday_words_that_begin_alike(self):
        for code, cases in LATER.items():
            place = {word: index for index, word in reversed(list(enumerate(words(code))))}
            for vulgar, everyday in cases:
                with self.subTest(f"{code} {vulgar}"):
                    self.assertIn(vulgar, place, "the vulgar word is no longer offered")
                    self.assertLess(place[everyday], place[vulgar], f"{vulgar} is offered before {everyday}")

    def test_everyday_words_that_the_rated_lists_carry_keep_their_places(self):
        for code, kept in KEPT.items():
            first = set(words(code)[:FIRST])
            with self.subTest(code):
                self.assertEqual([word for word in kept if word not in first], [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
