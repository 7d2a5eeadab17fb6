"""The texts and word counts of Debian's and npm's packages that the word lists are made and scored from.

Each function takes the folder that stands for "/usr/share" of the unpacked Debian packages.
"""

import gzip
import re
import shlex
import subprocess
from pathlib import Path

WORD = re.compile(r"[^\W\d_]+")
ENGLISH_WORD = re.compile(r"[^\W\d_]+(?:'[^\W\d_]+)*")
CATALAN_WORD = re.compile(r"[^\W\d_]+(?:·[^\W\d_]+)*")
# Russian texts quote names of programs and markup in Latin letters, which are no Russian words.
RUSSIAN_WORD = re.compile(r"[а-яёА-ЯЁ]+")


def words_of(text, language):
    """The words of a running text as they are spelled. Only English keeps a word and its clitic together."""
    shape = {"en": ENGLISH_WORD, "ca": CATALAN_WORD, "ru": RUSSIAN_WORD}.get(language, WORD)
    return shape.findall(text.replace("’", "'"))


def read(path):
    return Path(path).read_text(encoding="utf-8", errors="replace")


# The running texts of the predictive keyboard's data, one a language.
TRAINING_TEXTS = {
    "en": "english_GB", "es": "spanish_ES", "fr": "french_FR", "it": "italian_IT", "ru": "russian_RU",
    "pt": "portuguese_BR", "eu": "basque_ES",
}


def training_text(debian, language):
    return read(debian / f"dasher/training_{TRAINING_TEXTS[language]}.txt")


def halves(text):
    lines = text.splitlines()
    return "\n".join(lines[: len(lines) // 2]), "\n".join(lines[len(lines) // 2:])


# Paragraphs of a translated manual that were left in English.
ENGLISH = re.compile(r"\b(?:the|and|of|is|you|this|with|that|are|to)\b")


def manual_text(debian, language, held_out):
    """The office suite's help, without the paragraphs left untranslated. One page in five is held out."""
    help_folder = debian / f"libreoffice/help/{language}/text"
    pages = sorted(help_folder.rglob("*.html"))
    paragraphs = []
    for place, page in enumerate(pages):
        if (place % 5 == 4) != held_out:
            continue
        html = re.sub(r"(?s)<(script|style|header|nav|footer)\b.*?</\1>", " ", read(page))
        for paragraph in re.findall(r"(?s)<p\b[^>]*>(.*?)</p>", html):
            paragraph = re.sub(r"<[^>]+>", " ", paragraph)
            if len(ENGLISH.findall(paragraph.lower())) * 20 <= len(WORD.findall(paragraph)):
                paragraphs.append(paragraph)
    return "\n".join(paragraphs)


def dictionary_glosses(debian):
    """The Russian of an English-Russian dictionary: its translations and the examples that it translates, without
    its labels ("_разг.", "_n.") and abbreviations ("кому-л.", "обыкн.") and the reflexive endings that it writes
    apart ("(-ся)")."""
    text = gzip.open(debian / "dictd/mueller7.dict.dz", "rt", encoding="utf-8", errors="replace").read()
    return re.sub(r"_\S+|[а-яёА-ЯЁ-]+\.|\(-с[яь]\)", " ", text)


# Sayings and jokes, much of them dialogue: the nearest to conversation that the packages hold.
SAYINGS = {
    "en": ("fortunes", ["people", "men-women", "kids", "love", "pets", "humorists", "platitudes", "wisdom", "work",
                        "food", "family", "miscellaneous", "education", "sports"]),
    "es": ("fortunes-es", ["es/*.fortunes"]),
    "it": ("fortunes-it", ["it/*", "italia", "luttazzi", "paolotedeschi"]),
    "ru": ("fortunes-ru", ["ru/*"]),
    "pt": ("fortunes-br", ["brasil"]),
}


def sayings(debian, language):
    _, patterns = SAYINGS[language]
    folder = debian / "games/fortunes"
    files = sorted({path for pattern in patterns for path in folder.glob(pattern)
                    if path.is_file() and path.suffix not in (".dat", ".u8")})
    # A saying's source is signed below it, and would count its author's name as a word said.
    signed = re.compile(r"(?m)^\s*(?:--|—|-- ).*$")
    return "\n".join(signed.sub("", read(path)).replace("\n%\n", "\n\n") for path in files)


# The modes of the translator's pairs that carry the Spanish sayings into a neighbour, to score its list on. No list is
# made with them: their Spanish and Galician data are under the GPL, version 2 only, and they are unpacked apart.
PAIRS = {"gl": "es-gl", "ca": "spa-cat"}


def translate(pairs, language, text):
    """The text in the language, as the translator writes it with the pairs unpacked under the folder that stands for
    their "/usr/share", less the words that it does not know."""
    return translate_by_mode(pairs, PAIRS[language], text)


def translate_by_mode(debian, mode, text):
    """The text as the translator's mode, such as "spa-cat", writes it, less the words that it does not know."""
    command = (debian / f"apertium/modes/{mode}.mode").read_text().strip()
    command = command.replace("/usr/share/apertium", shlex.quote(str(debian / "apertium")))
    command = command.replace("$1", "-g").replace("$2", "")
    output = subprocess.run(f"apertium-destxt | {command} | apertium-retxt", shell=True, check=True, input=text,
                            capture_output=True, text=True).stdout
    return re.sub(r"[*#@]\S*", "", output)


def translate_words_by_mode(debian, mode, words):
    """Each word on its own, as the translator's mode writes it, in the order given: one translation for each, of one or
    more words or none."""
    output = translate_by_mode(debian, mode, "".join(f"{word} .\n" for word in words))
    translations = [line.removesuffix(".").strip() for line in output.split("\n")]
    return translations[: len(words)] if len(translations) >= len(words) else [""] * len(words)


def po_translations(path):
    """The translations of a message catalogue, less those marked as doubtful."""
    translations, doubtful, current = [], False, None
    for line in read(path).splitlines():
        if line.startswith("#,"):
            doubtful = "fuzzy" in line
        elif line.startswith("msgstr"):
            current = None if doubtful else []
            if current is not None:
                translations.append(current)
            doubtful = False
            line = line.partition(" ")[2]
        elif not line.startswith('"'):
            current = None
        if current is not None and line.startswith('"'):
            current.append(line[1:-1].replace('\\"', '"').replace("\\n", "\n"))
    return ["".join(parts) for parts in translations if parts]


def qm_translations(path):
    """The translations of a compiled catalogue of Qt's: in its block of messages, each translation is tagged 3 and
    written in UTF-16, big end first, after its length."""
    data = Path(path).read_bytes()
    translations, place = [], 16
    while place + 5 <= len(data):
        tag, length = data[place], int.from_bytes(data[place + 1: place + 5], "big")
        block, place = data[place + 5: place + 5 + length], place + 5 + length
        at = 0
        while tag == 0x69 and at < len(block):
            field, at = block[at], at + 1
            if field == 5:
                at += 4
            elif field in (3, 6, 7, 8):
                size, at = int.from_bytes(block[at: at + 4], "big"), at + 4
                if size != 0xFFFFFFFF:
                    if field == 3:
                        translations.append(block[at: at + size].decode("utf-16-be", errors="replace"))
                    at += size
            elif field != 1:
                break
    return translations


SENTENCE = re.compile(r"[.!?]\s*$")


def addressed_sentences(messages):
    """The whole sentences among a game's messages, which speak to its player, without their markup; names, labels and
    titles are left out."""
    kept = []
    for message in messages:
        message = re.sub(r"<[^>]+>|&\w+;|%\w+", " ", message).replace("|", " ")
        for line in message.split("\n"):
            line = line.lstrip("-#!\"").strip()
            if SENTENCE.search(line) and len(WORD.findall(line)) >= 3:
                kept.append(line)
    return "\n".join(kept)


def basque_games(debian):
    """What two games for children say to their players in Basque: the story and the hints of a platform game, and the
    instructions and sentences of a set of learning games. Basque has no text of conversation in reach that is nearer
    to it."""
    catalogues = sorted((debian / "games/supertux2").rglob("eu.po"))
    messages = [message for path in catalogues for message in po_translations(path)]
    messages += qm_translations(debian / "gcompris-qt/translations/gcompris_eu.qm")
    return addressed_sentences(messages)


HELD_OUT = ["conversation", "written"]


def held_out(debian, pairs, language, kind):
    """The text that a language's list is scored on, which none of the lists is made from, or None. The pairs that
    translate sayings are under their own "/usr/share"."""
    if kind == "conversation":
        if language == "ru":
            return halves(sayings(debian, language))[1]
        if language in SAYINGS:
            return sayings(debian, language)
        if language in PAIRS:
            return translate(pairs, language, sayings(debian, "es"))
        if language == "eu":
            return basque_games(debian)
        return None
    if language in TRAINING_TEXTS:
        return training_text(debian, language)
    return manual_text(debian, language, held_out=True)
