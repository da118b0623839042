#!/usr/bin/python3
"""The card a window taller than wide shows instead of the game: a phone
turning on its side along a curved arrow, over the menu's soft backdrop,
and "Turn your phone" in the logo's lettering (set as paths), in every
language the game speaks: Turn_Phone@es and Turn_Phone@de beside the
English one."""
import os

import glyphs
from svgkit import CREAM, GOLD, MINT, PINK, PLUM, PURPLE, ROOT, drop_shadow, linear, radial, twinkle_path, write

MAKER = "make_turn_phone.py"
FONT = os.path.join(ROOT, "assets", "fonts", "LeckerliOne-Regular.ttf")
W, H = 720, 1280


def phone(cx, cy, w, h, turn, opacity, fill):
    r = 34
    x, y = cx - w / 2, cy - h / 2
    return (f'<g transform="rotate({turn} {cx} {cy})" opacity="{opacity}">'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" stroke="{PLUM}" '
            f'stroke-width="10"/>'
            f'<rect x="{x + 22}" y="{y + 44}" width="{w - 44}" height="{h - 96}" rx="12" fill="url(#screen)"/>'
            f'<rect x="{cx - 36}" y="{y + 18}" width="72" height="10" rx="5" fill="{PLUM}" opacity="0.55"/>'
            f'<circle cx="{cx}" cy="{y + h - 26}" r="11" fill="none" stroke="{PLUM}" stroke-width="5" '
            f'opacity="0.55"/></g>')


# The card's two lines, by the name of the sprite that shows them.
WORDS = {
    "Turn_Phone": ("Turn your phone", "the salon opens sideways"),
    "Turn_Phone@es": ("Gira tu móvil", "el salón se abre en horizontal"),
    "Turn_Phone@de": ("Dreh dein Handy", "der Salon öffnet sich quer"),
}


def card(name, heading, under):
    title, advance = glyphs.word_path(FONT, heading, 74)
    hint, hint_advance = glyphs.word_path(FONT, under, 38)
    defs = (linear("backdrop", [(0, PURPLE["hi"]), (0.55, PINK["hi"]), (1, "#ffc2dc")])
            + radial("glow", [(0, "#ffffff", 0.85), (1, "#ffffff", 0)])
            + linear("screen", [(0, MINT["hi"]), (1, MINT["light"])])
            + linear("arrow", [(0, PINK["main"]), (1, PURPLE["main"])], x2=1, y2=0)
            + radial("twinkle", [(0, GOLD["hi"]), (0.6, GOLD["light"]), (1, GOLD["main"])])
            + drop_shadow("card-shadow", 10, 14, 0.3)
            + drop_shadow("word-shadow", 4, 6, 0.3))
    # The arrow sweeps from the upright phone's top to the turned one's side.
    arrow = "M250 330 C 330 230, 470 240, 540 350"
    head = "M512 312 L560 380 L476 372 Z"
    stars = [(120, 180, 30), (610, 160, 22), (140, 1110, 20), (612, 1190, 30)]
    body = (
        f'<rect width="{W}" height="{H}" fill="url(#backdrop)"/>'
        f'<ellipse cx="360" cy="600" rx="330" ry="330" fill="url(#glow)"/>'
        f'<g filter="url(#card-shadow)">'
        + phone(360, 600, 250, 440, 0, 0.35, CREAM)
        + phone(360, 600, 250, 440, -90, 1, "#ffffff")
        + '</g>'
        f'<path d="{arrow}" fill="none" stroke="url(#arrow)" stroke-width="22" stroke-linecap="round"/>'
        f'<path d="{head}" fill="{PURPLE["main"]}" stroke="{PURPLE["main"]}" stroke-width="8" '
        f'stroke-linejoin="round"/>'
        f'<g transform="translate({(W - advance) / 2:.1f} 990)">'
        f'<g filter="url(#word-shadow)"><path d="{title}" fill="{PLUM}" stroke="{PLUM}" stroke-width="18" '
        f'stroke-linejoin="round"/></g>'
        f'<path d="{title}" fill="#ffffff"/></g>'
        f'<g transform="translate({(W - hint_advance) / 2:.1f} 1066)"><path d="{hint}" fill="{PINK["dark"]}"/></g>'
        + "".join(f'<path d="{twinkle_path(x, y, r)}" fill="url(#twinkle)" stroke="{GOLD["dark"]}" '
                  f'stroke-width="3" stroke-linejoin="round"/>' for x, y, r in stars)
    )
    write("shell", name, W, H, body, defs, MAKER)


if __name__ == "__main__":
    for sprite, (heading, under) in WORDS.items():
        card(sprite, heading, under)
