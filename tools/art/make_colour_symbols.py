#!/usr/bin/python3
"""The colour-name symbols: one small shape per palette colour, white in a
fat dark outline so that it reads on any polish, white included; and the
main menu's colour-names switch (palette dots, with and without symbols).
The game names the colours (game/studio/ColourNames.cpp) and pairs each
with its symbol by the stem written here."""
import math

from buttons import round_button
from svgkit import PURPLE, star_path, write

MAKER = "make_colour_symbols.py"
OUTLINE = "#4a1538"


def polygon(cx, cy, r, sides, turn=0.0):
    pts = []
    for i in range(sides):
        a = math.radians(turn + 360 * i / sides) - math.pi / 2
        pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def sun(cx, cy, r):
    rays = []
    for i in range(8):
        a = math.radians(45 * i)
        x1, y1 = cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a)
        x2, y2 = cx + r * math.cos(a), cy + r * math.sin(a)
        rays.append(f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke-linecap="round"/>')
    return rays, f'<circle cx="{cx}" cy="{cy}" r="{r * 0.45:.1f}"/>'


# Each shape in a 64 x 64 box centred on (32, 32), as SVG elements.
SHAPES = {
    "Heart": '<path d="M32 52 C14 40 8 30 12 21 C16 12 27 12 32 21 C37 12 48 12 52 21 C56 30 50 40 32 52 Z"/>',
    "Star": f'<path d="{star_path(32, 33, 22, 10)}"/>',
    "Triangle": '<path d="M32 11 L54 50 L10 50 Z"/>',
    "Diamond": '<path d="M32 8 L52 32 L32 56 L12 32 Z"/>',
    "Square": '<rect x="14" y="14" width="36" height="36" rx="4"/>',
    "Drop": '<path d="M32 8 C40 22 50 30 50 40 A18 18 0 0 1 14 40 C14 30 24 22 32 8 Z"/>',
    "Moon": '<path d="M40 10 A22 22 0 1 0 54 44 A18 18 0 1 1 40 10 Z"/>',
    "Plus": '<path d="M26 10 H38 V26 H54 V38 H38 V54 H26 V38 H10 V26 H26 Z"/>',
    "Hexagon": f'<path d="{polygon(32, 32, 22, 6)}"/>',
    "Bolt": '<path d="M36 6 L14 36 L29 36 L24 58 L50 26 L35 26 Z"/>',
    "Cloud": ('<path d="M18 46 A10 10 0 0 1 16 27 A12 12 0 0 1 34 19 A11 11 0 0 1 50 28 A9 9 0 0 1 48 46 Z"/>'),
}


def symbol_svg(shape):
    if shape == "Sun":
        rays, disc = sun(32, 32, 24)
        outline = (f'<g stroke="{OUTLINE}" stroke-width="15" fill="{OUTLINE}" stroke-linejoin="round">'
                   + "".join(rays) + disc + '</g>')
        face = '<g stroke="#ffffff" stroke-width="6" fill="#ffffff">' + "".join(rays) + disc + '</g>'
        return outline + face
    d = SHAPES[shape]
    return (f'<g fill="{OUTLINE}" stroke="{OUTLINE}" stroke-width="9" stroke-linejoin="round">{d}</g>'
            f'<g fill="#ffffff">{d}</g>')


ORDER = ["Heart", "Star", "Triangle", "Sun", "Diamond", "Square", "Drop", "Moon", "Plus", "Hexagon",
         "Bolt", "Cloud"]

# The menu switch: three palette dots, the symbols on them while on.
DOTS = [(70, 84, "#e0243c", "Heart"), (130, 84, "#5dade2", "Drop"), (100, 132, "#f4d03f", "Sun")]


def switch(on):
    icon = ""
    for x, y, colour, shape in DOTS:
        icon += f'<circle cx="{x}" cy="{y}" r="26" fill="{colour}" stroke="#ffffff" stroke-width="7"/>'
        if on:
            icon += (f'<g transform="translate({x - 16} {y - 16}) scale(0.5)" stroke="none">'
                     f'{symbol_svg(shape)}</g>')
    if not on:
        icon += ('<path d="M56 150 L146 52" fill="none" stroke="#ffffff" stroke-width="11" '
                 'stroke-linecap="round"/>')
    return icon


def main():
    for shape in ORDER:
        write("ui/colour_symbols", "Colour_Symbol_" + shape, 64, 64, symbol_svg(shape), "", MAKER)
    round_button("shell", "Button_Colour_Names_On", 200, PURPLE, switch(True), MAKER, icon_shade=False)
    round_button("shell", "Button_Colour_Names_Off", 200, PURPLE, switch(False), MAKER, icon_shade=False)


if __name__ == "__main__":
    main()
