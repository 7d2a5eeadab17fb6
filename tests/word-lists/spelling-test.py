"""Each list offers words as its language spells them: the Galician list as today's norm does, the Portuguese one as
Portugal does, and none the accents that subtitles drop, the English words and names of films, words that a translation
joined by a hyphen or cut at one, or a Russian word twice for its ё. Portugal's words come before Brazil's, and Spanish
forms that Galician writes otherwise are not among the Galician list's first words."""

import re
import subprocess
import sys
import unittest
from pathlib import Path

LISTS, PACKAGES = Path(sys.argv[1]), Path(sys.argv[2])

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

# Forms of Spanish, or of Portuguese, that reached Galician through their spelling, each with the Galician word that
# says them where it is long enough to be offered.
NEIGHBOURS_FORMS = [("los", None), ("las", None), ("sin", "sen"), ("uno", None), ("fui", "fun"), ("ele", None)]
FIRST_GALICIAN = 1_000

# Words of Brazil, each with the word that Portugal says in its place.
BRAZILIAN = [
    ("equipe", "equipa"),
    ("celular", "telemóvel"),
    ("banheiro", "casa de banho"),
    ("trem", "comboio"),
    ("tela", "ecrã"),
    ("garoto", "miúdo"),
    ("papai", "papá"),
    ("mamãe", "mamã"),
    ("arquivo", "ficheiro"),
]

# The article or a pronoun joined by a hyphen, as older spellings wrote "co-a", "n-a", "i-a" and "ve-lo".
JOINED = re.compile(r"(?:^|-)(?:[oa]s?|l[oa]s?|n[oa]s?|h[ao]s?|i)(?:-|$)")

# Words that a list left out, each with the word that the language writes in its place, where the list offers one.
LEFT_OUT = {
    "it": [("perche", "perché"), ("piu", "più"), ("gia", "già"), ("puo", "può"), ("cioe", "cioè"),
           ("citta", "città")],
    "es": [("aqui", "aquí"), ("asi", "así"), ("tí", None)],
    "fr": [("plait", "plaît"), ("ecoute", "écoute"), ("coeur", "cœur")],
    "pt": [("ônibus", "autocarro"), ("contato", "contacto"), ("bebê", "bebé"), ("prêmio", "prémio"),
           ("câmera", "câmara"), ("conosco", None), ("cadê", None)],
    "ca": [("choose", None), ("string", None), ("Writer", None), ("Impress", None),
           # Words that a translation joined by a hyphen, which Catalan writes apart.
           ("és-això", "això"), ("era-això", None), ("gran-cosa", "cosa"), ("allà-dalt", "dalt"),
           ("estats-units", None), ("petit-amic", None)],
    "ru": [("еще", "ещё")],
}

# Subtitles' English words and names of films, which no Romance list offers in lower case.
ENGLISH = ["the", "you", "hey", "john", "harry", "michael"]

# Words that a judge must not take from a list: a Spanish verb with its pronouns joined, which the Spanish dictionary
# holds only for some verbs, what Catalan joins by a hyphen, and Russian words that differ only in е and ё, as a text
# that writes ё tells them apart or as the Russian spelling dictionary reads them ("узнаешь" of узнать, "осел" of
# осесть).
KEPT = {
    "ca": ["fer-ho", "digues-me", "anar-se'n", "som-hi", "nord-est", "vint-i-cinc"],
    "es": ["vámonos", "ponme", "hagámoslo", "mátame"],
    "ru": ["все", "всё", "чем", "чём", "узнаешь", "узнаёшь", "осел", "осёл"],
}

# The spelling dictionary of each language that judges its list, and the words of its list that it looks at.
JUDGES = {"it": "it_IT", "es": "es_ES", "fr": "fr", "pt": "pt_PT", "ca": "ca"}
FIRST = 2_000
MOST_REJECTED = 10


def words(code):
    return (LISTS / code).read_text(encoding="utf-8").splitlines()[1:]


class Galician(unittest.TestCase):
    def setUp(self):
        self.words = words("gl")

    def test_old_spellings_are_left_out_and_the_current_ones_kept(self):
        words = set(self.words)
        for old, current in GALICIAN:
            with self.subTest(old):
                self.assertFalse(old in words, f"{old} is offered")
                self.assertTrue(current in words, f"{current} is not offered")

    def test_no_word_joins_an_article_or_a_pronoun_by_a_hyphen(self):
        self.assertEqual([word for word in self.words if "-" in word and JOINED.search(word)], [])

    def test_the_first_words_hold_no_form_of_the_neighbours_that_galician_writes_otherwise(self):
        first, words = set(self.words[:FIRST_GALICIAN]), set(self.words)
        for form, galician in NEIGHBOURS_FORMS:
            with self.subTest(form):
                self.assertNotIn(form, first)
                if galician:
                    self.assertIn(galician, words)


class Portuguese(unittest.TestCase):
    def test_portugals_word_comes_before_brazils_which_is_still_offered(self):
        place = {word: rank for rank, word in enumerate(words("pt"))}
        for brazils, portugals in BRAZILIAN:
            with self.subTest(brazils):
                self.assertIn(brazils, place)
                self.assertLess(place.get(portugals, len(place)), place[brazils])


class Russian(unittest.TestCase):
    def test_no_word_with_yo_stands_for_a_word_with_e_that_the_dictionary_takes_and_it_rejects(self):
        """Merging a spelling with е into one with ё must not leave the list offering "киёв" for Киев."""
        single = [word for word in words("ru") if " " not in word and "-" not in word]
        listed = {word.lower() for word in single}
        pairs = [(word, word.replace("ё", "е").replace("Ё", "Е")) for word in single if "ё" in word.lower()]
        spellings = {spelling for pair in pairs for word in pair for spelling in (word, word.capitalize())}
        rejected = set(subprocess.run(
            ["hunspell", "-d", PACKAGES / "usr/share/hunspell/ru_RU", "-i", "UTF-8", "-l"], input="\n".join(spellings),
            check=True, capture_output=True, text=True, encoding="utf-8").stdout.split())

        def taken(word):
            return not {word, word.capitalize()} <= rejected

        self.assertEqual([yo for yo, plain in pairs if not taken(yo) and taken(plain) and plain.lower() not in listed],
                         [])


class Misspellings(unittest.TestCase):
    def test_misspellings_are_left_out_and_the_right_words_kept(self):
        for code, cases in LEFT_OUT.items():
            listed = set(words(code))
            for wrong, right in cases:
                with self.subTest(f"{code} {wrong}"):
                    self.assertNotIn(wrong, listed)
                    if right:
                        self.assertIn(right, listed)

    def test_no_romance_list_offers_english_in_lower_case(self):
        for code in JUDGES:
            with self.subTest(code):
                self.assertEqual(sorted(set(ENGLISH) & set(words(code))), [])

    def test_words_that_the_judges_could_miss_are_kept(self):
        for code, kept in KEPT.items():
            with self.subTest(code):
                self.assertEqual(sorted(set(kept) - set(words(code))), [])

    def test_no_word_begins_or_ends_with_a_hyphen(self):
        for path in sorted(LISTS.glob("??")):
            with self.subTest(path.name):
                cut = [word for word in words(path.name) for part in word.split() if part[0] == "-" or part[-1] == "-"]
                self.assertEqual(cut, [])

    def test_the_spelling_dictionaries_take_nearly_all_of_the_first_words(self):
        # Our own everyday words stay, though a dictionary may lack a few of them.
        for code, dictionary in JUDGES.items():
            first = [word for word in words(code) if " " not in word][:FIRST]
            rejected = subprocess.run(
                ["hunspell", "-d", PACKAGES / "usr/share/hunspell" / dictionary, "-i", "UTF-8", "-l"],
                input="\n".join(first), check=True, capture_output=True, text=True, encoding="utf-8").stdout.split()
            with self.subTest(code):
                self.assertLessEqual(len(rejected), MOST_REJECTED, rejected)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
