"""Each list offers a vulgar word only after the everyday words that begin the same way, and still offers it; the
everyday words that the rated lists of vulgar words also carry, and names, keep their places."""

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

# Words that stay in place, each with a rarer word that begins the same way, which they still come before: everyday
# words that a rated list of vulgar words also carries, a word joined by hyphens to a vulgar one, and names.
KEPT = {
    "en": [("stupid", "student"), ("idiot", "idiots"), ("sex", "sexual")],
    "es": [("comer", "comida"), ("leche", "lectura")],
    "fr": [("gros", "groupes"), ("mettre", "mettez"), ("cul-de-sac", "culasse")],
    "it": [("idiota", "idioti"), ("Madonna", "Madrid")],
    "pt": [("rapariga", "raparigas"), ("pica-pau", "pictórico")],
}


def places(code):
    """Each word of a list, with the place where it is first offered."""
    words = (LISTS / code).read_text(encoding="utf-8").splitlines()[1:]
    return {word: index for index, word in reversed(list(enumerate(words)))}


class Vulgar(unittest.TestCase):
    def check_order(self, table, message):
        for code, cases in table.items():
            place = places(code)
            for first, then in cases:
                with self.subTest(f"{code} {first}"):
                    self.assertEqual([word for word in (first, then) if word not in place], [], "not offered")
                    self.assertLess(place[first], place[then], message.format(first=first, then=then))

    def test_a_vulgar_word_comes_after_the_everyday_words_that_begin_alike(self):
        self.check_order({code: [(everyday, vulgar) for vulgar, everyday in cases] for code, cases in LATER.items()},
                         "{then} is offered before {first}")

    def test_everyday_words_and_names_keep_their_places(self):
        self.check_order(KEPT, "{first} is moved after {then}")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
