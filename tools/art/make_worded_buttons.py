#!/usr/bin/python3
"""The spa's Next and Skip pills in the other languages the game speaks:
each is its English picture with the word set again in Quicksand Bold as
paths, at the English size or smaller where a long word must still clear
the pill's round ends. The game shows Button_Next@de in place of
Button_Next while it speaks German; every copy keeps the English size, so
the button's press area fits each."""
import os
import re

import glyphs
from svgkit import ART, ROOT

FONT = os.path.join(ROOT, "assets", "fonts", "Quicksand-Bold.ttf")
SIZE = 46          # the English words' size, px
BASELINE = 66.1    # and their baseline
CENTRE = 126       # the pill's middle
ROOM = 184         # the widest word that clears the round ends

WORDS = {
    ("spa", "Button_Next"): {"es": "Siguiente", "de": "Weiter"},
    ("spa", "Button_Skip"): {"es": "Saltar", "de": "Überspringen"},
}


def main():
    for (group, name), words in WORDS.items():
        with open(os.path.join(ART, group, name + ".svg"), encoding="utf-8") as f:
            english = f.read()
        for language, word in words.items():
            _, advance = glyphs.word_path(FONT, word, SIZE)
            size = min(SIZE, SIZE * ROOM / advance)
            path, advance = glyphs.word_path(FONT, word, size, baseline=BASELINE - (SIZE - size) * 0.35)
            path, _ = glyphs.word_path(FONT, word, size, x=CENTRE - advance / 2,
                                       baseline=BASELINE - (SIZE - size) * 0.35)
            text = re.sub(r'(<path id="word" d=")[^"]*(")', lambda m: m.group(1) + path + m.group(2), english)
            text = re.sub(r"<!-- \"(\w+)\" button:", f'<!-- "{word}" ({language}) button, made by '
                          f'tools/art/make_worded_buttons.py from {name}.svg:', text, count=1)
            with open(os.path.join(ART, group, f"{name}@{language}.svg"), "w", encoding="utf-8") as f:
                f.write(text)


if __name__ == "__main__":
    main()
