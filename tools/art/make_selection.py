#!/usr/bin/env python3
"""Mode selection: the two mode cards, the star slots and the strip that
holds one star per match level."""
from nails import polished
from svgkit import (CREAM, GOLD, MINT, PINK, PLUM, PURPLE, drop_shadow, linear, radial, star_path,
                    twinkle_path, write)

MAKER = "make_selection.py"
CARD_W, CARD_H = 576, 648
PICTURE = dict(x=34, y=30, w=508, h=378)   # the band below it stays free for the title and a line of text


def card(name, hue, picture, picture_defs):
    p = PICTURE
    defs = (drop_shadow("card-shadow", 8, 10, 0.32)
            + linear("picture", [(0, hue["hi"]), (0.55, hue["light"]), (1, hue["main"])])
            + linear("band", [(0, "#ffffff"), (1, CREAM)])
            + radial("picture-glow", [(0, "#ffffff", 0.8), (1, "#ffffff", 0)])
            + f'<clipPath id="picture-clip"><rect x="{p["x"]}" y="{p["y"]}" width="{p["w"]}" height="{p["h"]}" rx="40"/></clipPath>\n'
            + picture_defs)
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#ffffff" opacity="0.35"/>'
                   for x in range(54, 542, 56) for y in range(50 + (x // 56 % 2) * 28, 410, 56))
    body = (f'<g filter="url(#card-shadow)"><rect x="16" y="12" width="544" height="610" rx="56" '
            f'fill="url(#band)" stroke="{hue["dark"]}" stroke-width="8"/></g>'
            f'<g clip-path="url(#picture-clip)">'
            f'<rect x="{p["x"]}" y="{p["y"]}" width="{p["w"]}" height="{p["h"]}" fill="url(#picture)"/>'
            f'{dots}<ellipse cx="288" cy="200" rx="230" ry="170" fill="url(#picture-glow)"/>{picture}</g>'
            f'<rect x="{p["x"]}" y="{p["y"]}" width="{p["w"]}" height="{p["h"]}" rx="40" fill="none" '
            f'stroke="{hue["deep"]}" stroke-width="5"/>'
            f'<path d="M70 44 L506 44" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>')
    write("shell", name, CARD_W, CARD_H, body, defs, MAKER)


def check_badge(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{MINT["main"]}" stroke="#ffffff" stroke-width="8"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r + 4}" fill="none" stroke="{MINT["dark"]}" stroke-width="4"/>'
            f'<path d="M{cx - r * 0.45} {cy + r * 0.02} L{cx - r * 0.1} {cy + r * 0.38} L{cx + r * 0.5} {cy - r * 0.35}" '
            f'fill="none" stroke="#ffffff" stroke-width="{r * 0.28:.0f}" stroke-linecap="round" stroke-linejoin="round"/>')


def match_card():
    """Copy the design: a target nail in a photo frame, an arrow, the copy with a tick."""
    defs = (linear("nail-pink", [(0, PINK["light"]), (1, PINK["deep"])])
            + drop_shadow("item-shadow", 4, 6, 0.3))
    frame = ('<g transform="rotate(-8 160 220)" filter="url(#item-shadow)">'
             f'<rect x="78" y="92" width="164" height="236" rx="22" fill="#ffffff" stroke="{PINK["dark"]}" stroke-width="6"/>'
             f'<rect x="92" y="106" width="136" height="208" rx="14" fill="{PINK["hi"]}"/>'
             + polished(122, 122, 0.78, "url(#nail-pink)", PINK["dark"], dots="#ffffff")
             + '</g>')
    arrow = (f'<path d="M262 216 L300 216 L300 196 L338 230 L300 264 L300 244 L262 244 Z" fill="#ffffff" '
             f'stroke="{PINK["dark"]}" stroke-width="6" stroke-linejoin="round"/>')
    copy = ('<g filter="url(#item-shadow)">'
            + polished(360, 72, 1.3, "url(#nail-pink)", PINK["dark"], dots="#ffffff", turn=6)
            + '</g>' + check_badge(470, 330, 38))
    sparkles = "".join(f'<path d="{twinkle_path(x, y, r)}" fill="#ffffff"/>'
                       for x, y, r in [(80, 70, 18), (510, 80, 16), (340, 120, 12), (96, 372, 12)])
    card("Mode_Match", PINK, frame + arrow + copy + sparkles, defs)


def palette():
    blobs = [(150, 280, PINK["main"]), (198, 250, GOLD["main"]), (256, 252, MINT["main"]),
             (294, 296, PURPLE["main"]), (262, 336, "#ff7a6b")]
    out = ('<path d="M110 300 C90 220 190 170 270 190 C350 210 360 290 318 330 C300 348 270 340 262 360 '
           'C250 392 200 400 160 380 C130 366 118 336 110 300 Z" fill="#fff4e6" stroke="#9a5b2e" '
           'stroke-width="7" stroke-linejoin="round"/>'
           '<ellipse cx="200" cy="330" rx="20" ry="15" fill="url(#picture)" stroke="#9a5b2e" stroke-width="5"/>')
    for x, y, colour in blobs:
        out += (f'<circle cx="{x}" cy="{y}" r="22" fill="{colour}" stroke="{PLUM}" stroke-width="3" stroke-opacity="0.5"/>'
                f'<circle cx="{x - 7}" cy="{y - 7}" r="6" fill="#ffffff" opacity="0.7"/>')
    return out


def brush():
    """A polish brush held diagonally, a drop of pink on its tip."""
    return ('<g transform="rotate(38 380 200)">'
            f'<rect x="356" y="40" width="48" height="170" rx="20" fill="{PLUM}" stroke="#3a0f2c" stroke-width="6"/>'
            '<rect x="366" y="52" width="10" height="140" rx="5" fill="#ffffff" opacity="0.35"/>'
            f'<rect x="352" y="200" width="56" height="26" rx="8" fill="{GOLD["main"]}" stroke="{GOLD["dark"]}" stroke-width="5"/>'
            f'<path d="M362 226 L398 226 L396 282 C394 300 366 300 364 282 Z" fill="{PINK["main"]}" '
            f'stroke="{PINK["dark"]}" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M372 236 L372 280" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.6"/>'
            '</g>')


def free_card():
    defs = drop_shadow("item-shadow", 4, 6, 0.3)
    stroke = (f'<path d="M70 140 C140 90 200 170 270 120 C320 86 360 100 390 80" fill="none" '
              f'stroke="{PINK["dark"]}" stroke-width="34" stroke-linecap="round"/>'
              f'<path d="M70 140 C140 90 200 170 270 120 C320 86 360 100 390 80" fill="none" '
              f'stroke="{PINK["main"]}" stroke-width="24" stroke-linecap="round"/>'
              '<path d="M80 128 C140 88 190 150 250 118" fill="none" stroke="#ffffff" stroke-width="6" '
              'stroke-linecap="round" opacity="0.55"/>')
    sparkles = "".join(f'<path d="{twinkle_path(x, y, r)}" fill="#ffffff"/>'
                       for x, y, r in [(500, 210, 20), (90, 230, 14), (500, 330, 16), (430, 370, 10)])
    picture = (f'<g filter="url(#item-shadow)">{stroke}</g>'
               f'<g filter="url(#item-shadow)">{palette()}</g>'
               f'<g filter="url(#item-shadow)">{brush()}</g>' + sparkles)
    card("Mode_Free", PURPLE, picture, defs)


STAR = star_path(30, 31.5, 26, 12.5)


def star_slot():
    defs = linear("hollow", [(0, PLUM, 0.55), (1, PLUM, 0.25)])
    body = (f'<path d="{STAR}" transform="translate(0 1.5)" fill="#ffffff" opacity="0.8" '
            f'stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="{STAR}" fill="url(#hollow)" stroke="{PLUM}" stroke-opacity="0.45" stroke-width="3" '
            f'stroke-linejoin="round"/>')
    write("shell", "Star_Slot", 60, 60, body, defs, MAKER)


def star_gold():
    defs = (linear("gold", [(0, GOLD["hi"]), (0.35, GOLD["light"]), (0.7, GOLD["main"]), (1, GOLD["deep"])])
            + radial("halo", [(0, "#fff6c2", 0.7), (1, "#fff6c2", 0)]))
    body = (f'<circle cx="30" cy="31" r="29" fill="url(#halo)"/>'
            f'<path d="{STAR}" fill="url(#gold)" stroke="{GOLD["dark"]}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M30 14 L34 26 L27 27 Z" fill="#ffffff" opacity="0.75" stroke="#ffffff" stroke-width="2" '
            f'stroke-linejoin="round"/>')
    write("shell", "Star_Gold", 60, 60, body, defs, MAKER)


def star_panel():
    """A strip for 2 rows of 10 stars, symmetric about the sprite's centre:
    star centres 144 px (0.8 unit) apart in a row, rows 45 px (0.25 unit)
    above and below the centre."""
    w, h = 1620, 234
    defs = (drop_shadow("panel-shadow", 6, 8, 0.3)
            + linear("panel", [(0, "#ffffff"), (1, PURPLE["hi"])])
            + linear("inset", [(0, PURPLE["light"], 0.7), (0.3, PURPLE["light"], 0.35), (1, PURPLE["hi"], 0.3)]))
    body = (f'<g filter="url(#panel-shadow)"><rect x="12" y="24" width="{w - 24}" height="186" rx="93" '
            f'fill="url(#panel)" stroke="{PURPLE["dark"]}" stroke-width="8"/></g>'
            f'<rect x="36" y="40" width="{w - 72}" height="154" rx="77" fill="url(#inset)" '
            f'stroke="{PURPLE["main"]}" stroke-width="3" stroke-opacity="0.5"/>'
            f'<path d="M110 33 L{w - 110} 33" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.9"/>'
            + "".join(f'<path d="{twinkle_path(x, y, r)}" fill="{GOLD["light"]}" stroke="{GOLD["dark"]}" '
                      f'stroke-width="2" stroke-linejoin="round"/>'
                      for x, y, r in [(52, 44, 20), (w - 50, h - 44, 18)]))
    write("shell", "Star_Panel_Bg", w, h, body, defs, MAKER)


if __name__ == "__main__":
    match_card()
    free_card()
    star_slot()
    star_gold()
    star_panel()
