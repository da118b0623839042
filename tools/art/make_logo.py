#!/usr/bin/python3
"""The title logo (the word in Leckerli One, set as paths) and the window icon."""
import os

import decor
import glyphs
from svgkit import GOLD, MINT, PINK, ROOT, drop_shadow, linear, radial, twinkle_path, write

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


def icon_small():
    """The desktop's icon for 16 to 32 pixels: the window icon's tile and
    bottle with outlines three times as fat, the bottle larger and upright
    enough to read as one, and no sparkles, shadow or glow to blur."""
    s = 256
    defs = (linear("tile", [(0, PINK["light"]), (0.55, PINK["main"]), (1, PINK["deep"])])
            + linear("tile-gloss", [(0, "#ffffff", 0.6), (1, "#ffffff", 0)])
            + linear("body", [(0, MINT["light"]), (0.35, MINT["main"]), (1, MINT["deep"])], x2=1, y2=0)
            + linear("cap", [(0, "#93407a"), (1, "#4a1538")], x2=1, y2=0))
    dark = "#4a1538"
    cap = 'x="106" y="44" width="44" height="70" rx="14"'
    collar = 'x="90" y="106" width="76" height="26" rx="9"'
    body = 'x="62" y="126" width="132" height="96" rx="34"'
    bottle = (f'<g transform="rotate(14 128 134)">'
              f'<g fill="{dark}" stroke="{dark}" stroke-width="20" stroke-linejoin="round">'
              f'<rect {cap}/><rect {collar}/><rect {body}/></g>'
              f'<rect {body} fill="url(#body)"/>'
              f'<rect {cap} fill="url(#cap)"/>'
              f'<rect {collar} fill="{GOLD["main"]}"/>'
              f'<rect x="80" y="142" width="18" height="56" rx="9" fill="#ffffff" opacity="0.75"/>'
              f'</g>')
    body_svg = (f'<rect x="12" y="12" width="232" height="232" rx="60" fill="url(#tile)" '
                f'stroke="{PINK["dark"]}" stroke-width="20"/>'
                f'<path d="M30 74 Q30 28 76 28 L180 28 Q226 28 226 74 Q128 100 30 74 Z" fill="url(#tile-gloss)"/>'
                + bottle)
    write("", "Icon_Small", s, s, body_svg, defs, MAKER, folder="desktop")


if __name__ == "__main__":
    logo()
    icon()
    icon_small()
