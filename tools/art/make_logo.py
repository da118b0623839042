#!/usr/bin/python3
"""The title logo (the word in Leckerli One, set as paths) and the window icon."""
import os

import decor
import glyphs
from svgkit import MINT, PINK, ROOT, drop_shadow, linear, radial, twinkle_path, write

MAKER = "make_logo.py"
FONT = os.path.join(ROOT, "assets", "fonts", "LeckerliOne-Regular.ttf")


def logo():
    w, h = 1000, 420
    word, advance = glyphs.word_path(FONT, "Lacquer", 226, baseline=0, tracking=-4)
    # The word sits tilted a little upwards on the left part; the bottle
    # stands clear of its last letter, so that no screen reads "Lacquen".
    place = f"translate({412 - advance / 2:.1f} 290) rotate(-5 {advance / 2:.1f} -80)"
    defs = (linear("word", [(0, "#fff0f7"), (0.22, PINK["hi"]), (0.46, PINK["light"]), (0.5, PINK["main"]),
                            (1, PINK["deep"])], user=(0, -170, 0, 30))
            + drop_shadow("logo-shadow", 7, 10, 0.38)
            + drop_shadow("small-shadow", 4, 6, 0.3)
            + decor.bottle_defs("lb-", {"mint": MINT})
            + decor.twinkle_defs())
    stars = [(58, 96, 36), (948, 64, 28), (826, 92, 16), (150, 40, 16)]
    body = (
        f'<g transform="{place}">'
        f'<g filter="url(#logo-shadow)"><path d="{word}" fill="#6b1f4f" stroke="#6b1f4f" stroke-width="40" '
        f'stroke-linejoin="round"/></g>'
        f'<path d="{word}" fill="#ffffff" stroke="#ffffff" stroke-width="16" stroke-linejoin="round"/>'
        f'<path d="{word}" fill="url(#word)"/>'
        f'</g>'
        + decor.bottle("lb-", "mint", MINT, 840, 128, 0.7, 16, "small-shadow")
        + "".join(f'<path d="{twinkle_path(x, y, r)}" fill="url(#twinkle)" stroke="#b35c00" stroke-width="3" '
                  f'stroke-linejoin="round"/>' for x, y, r in stars)
    )
    write("shell", "Logo_Lacquer", w, h, body, defs, MAKER)


def icon():
    s = 256
    defs = (linear("tile", [(0, PINK["light"]), (0.55, PINK["main"]), (1, PINK["deep"])])
            + radial("tile-glow", [(0, "#ffffff", 0.7), (1, "#ffffff", 0)])
            + linear("tile-gloss", [(0, "#ffffff", 0.55), (1, "#ffffff", 0)])
            + drop_shadow("icon-shadow", 4, 6, 0.35)
            + decor.bottle_defs("ib-", {"mint": MINT})
            + decor.twinkle_defs())
    body = (f'<rect x="8" y="8" width="240" height="240" rx="56" fill="url(#tile)" stroke="{PINK["dark"]}" stroke-width="8"/>'
            f'<ellipse cx="128" cy="138" rx="110" ry="100" fill="url(#tile-glow)"/>'
            f'<path d="M20 64 Q20 18 66 18 L190 18 Q236 18 236 64 Q128 92 20 64 Z" fill="url(#tile-gloss)"/>'
            + decor.bottle("ib-", "mint", MINT, 76, 46, 0.62, 12, "icon-shadow")
            + "".join(f'<path d="{twinkle_path(x, y, r)}" fill="url(#twinkle)"/>'
                      for x, y, r in [(58, 76, 22), (200, 186, 16), (196, 62, 12)])
            + f'<rect x="8" y="8" width="240" height="240" rx="56" fill="none" stroke="{PINK["dark"]}" stroke-width="8"/>')
    write("shell", "Icon", s, s, body, defs, MAKER)


if __name__ == "__main__":
    logo()
    icon()
