#!/usr/bin/env python3
"""Match mode's interface art (1.5 px per canvas unit): the level tile with
its caption plate and completion badge, the star balance plate, the hint
card, the level caption plate of match play, the list panel and the level
selection's background. Text is the game's; every plate leaves it room."""
import os

import decor
import sprite_settings
from make_ui import ribbon, ribbon_defs
from svgkit import ART, CREAM, GOLD, MINT, PINK, PURPLE, drop_shadow, linear, radial, star_path, twinkle_path, write

MAKER = "make_match_ui.py"
GROUP = "match"


def level_tile():
    """Level_Tile, 330 x 420: a card whose window (276 x 300, top 24) holds
    the target hand; the caption plate sits over its foot."""
    w, h = 330, 420
    defs = (drop_shadow("shadow", 6, 8, 0.32) + linear("rim", [(0, PINK["light"]), (1, PINK["main"])])
            + linear("window", [(0, "#fff4f9"), (1, "#ffe1ee")])
            + ('<pattern id="dots" width="36" height="36" patternUnits="userSpaceOnUse">'
               f'<circle cx="9" cy="9" r="3.5" fill="{PINK["hi"]}"/><circle cx="27" cy="27" r="3.5" fill="{PINK["hi"]}"/></pattern>\n'))
    body = (f'<g filter="url(#shadow)"><rect x="10" y="8" width="{w - 20}" height="{h - 28}" rx="36" fill="url(#rim)" '
            f'stroke="{PINK["dark"]}" stroke-width="7"/></g>'
            f'<rect x="27" y="24" width="276" height="300" rx="24" fill="url(#window)"/>'
            f'<rect x="27" y="24" width="276" height="300" rx="24" fill="url(#dots)"/>'
            f'<rect x="27" y="24" width="276" height="300" rx="24" fill="none" stroke="{PINK["deep"]}" stroke-width="4" '
            f'stroke-opacity="0.6"/>'
            f'<path d="M50 16 L{w - 50} 16" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity="0.7"/>')
    write(GROUP, "Level_Tile", w, h, body, defs, MAKER)


def caption_plate():
    """Level_Caption, 300 x 96: the cream plate for "Level N" under a tile."""
    w, h = 300, 96
    defs = drop_shadow("shadow", 3, 4, 0.3) + linear("face", [(0, "#ffffff"), (1, CREAM)])
    body = (f'<g filter="url(#shadow)"><rect x="10" y="10" width="{w - 20}" height="{h - 26}" rx="{(h - 26) / 2}" '
            f'fill="url(#face)" stroke="{PINK["dark"]}" stroke-width="6"/></g>'
            f'<rect x="34" y="17" width="{w - 68}" height="14" rx="7" fill="#ffffff" opacity="0.9"/>')
    write(GROUP, "Level_Caption", w, h, body, defs, MAKER)


def check_badge():
    """Level_Check, 120 px: the completion mark, a mint disc with a tick."""
    s = 120
    defs = (drop_shadow("shadow", 3, 4, 0.35) + linear("face", [(0, MINT["light"]), (0.5, MINT["main"]), (1, MINT["deep"])])
            + linear("gloss", [(0, "#ffffff", 0.8), (1, "#ffffff", 0.05)]))
    body = (f'<g filter="url(#shadow)"><circle cx="60" cy="58" r="50" fill="#ffffff" stroke="{MINT["dark"]}" stroke-width="6"/></g>'
            f'<circle cx="60" cy="58" r="41" fill="url(#face)"/>'
            f'<path d="M32 46 C38 26 82 26 88 46 C76 38 44 38 32 46 Z" fill="url(#gloss)"/>'
            f'<path d="M38 60 L54 76 L84 42" fill="none" stroke="{MINT["dark"]}" stroke-width="16" stroke-linecap="round" '
            f'stroke-linejoin="round" opacity="0.45" transform="translate(0 3)"/>'
            f'<path d="M38 60 L54 76 L84 42" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')
    write(GROUP, "Level_Check", s, s, body, defs, MAKER)


def judgement_miss():
    """Judgement_Miss, 200 px: the soft red glow laid over a part of the
    hint that a wrong choice was judged against (a tick, Level_Check, marks
    a right one)."""
    s = 200
    defs = (radial("glow", [(0, "#ff5a7a", 0.7), (0.55, "#ff5a7a", 0.45), (1, "#ff5a7a", 0)])
            + radial("ring", [(0, "#ffffff", 0), (0.78, "#ffffff", 0), (0.86, "#ff3d64", 0.85), (0.94, "#ffffff", 0)]))
    body = (f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2}" fill="url(#glow)"/>'
            f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2 - 4}" fill="url(#ring)"/>')
    write(GROUP, "Judgement_Miss", s, s, body, defs, MAKER)


def star_counter():
    """Star_Counter, 360 x 120: a gold-rimmed plate with a big star at its
    left end; the balance goes in the cream window right of the star."""
    w, h = 360, 120
    p = star_path(62, 58, 46, 23)
    defs = (drop_shadow("shadow", 4, 5, 0.32) + linear("face", [(0, "#ffffff"), (1, CREAM)])
            + linear("rim", [(0, GOLD["light"]), (1, GOLD["deep"])])
            + linear("star", [(0, GOLD["hi"]), (0.4, GOLD["light"]), (0.75, GOLD["main"]), (1, GOLD["deep"])]))
    body = (f'<g filter="url(#shadow)"><rect x="40" y="22" width="{w - 52}" height="74" rx="37" fill="url(#rim)" '
            f'stroke="{GOLD["dark"]}" stroke-width="6"/></g>'
            f'<rect x="98" y="32" width="{w - 120}" height="54" rx="27" fill="url(#face)"/>'
            f'<g filter="url(#shadow)"><path d="{p}" fill="#ffffff" stroke="#ffffff" stroke-width="14" stroke-linejoin="round"/></g>'
            f'<path d="{p}" fill="url(#star)" stroke="{GOLD["dark"]}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M50 42 L60 28" stroke="#ffffff" stroke-width="7" stroke-linecap="round" opacity="0.85"/>')
    write(GROUP, "Star_Counter", w, h, body, defs, MAKER)


def look_eye(cx, cy):
    """An open eye, the tab's sign for "look": a card says what it is for
    without a word, in any language."""
    lid = f"M{cx - 44} {cy} Q{cx} {cy - 34} {cx + 44} {cy} Q{cx} {cy + 34} {cx - 44} {cy} Z"
    return (f'<path d="{lid}" fill="#ffffff" stroke="{PINK["dark"]}" stroke-width="6" stroke-linejoin="round"/>'
            f'<circle cx="{cx}" cy="{cy}" r="14" fill="{PURPLE["main"]}" stroke="{PURPLE["dark"]}" stroke-width="4"/>'
            f'<circle cx="{cx}" cy="{cy}" r="6" fill="{PURPLE["dark"]}"/>'
            f'<circle cx="{cx + 5}" cy="{cy - 5}" r="4" fill="#ffffff"/>')


def hint_card():
    """Hint_Card, 480 x 600: a framed card with a 'look' tab (an eye), read at a glance;
    the target hand fills its window (420 x 500, top 64)."""
    w, h = 480, 600
    defs = (drop_shadow("shadow", 8, 10, 0.35) + linear("rim", [(0, PURPLE["light"]), (1, PURPLE["main"])])
            + linear("window", [(0, "#ffffff"), (1, "#f4ecff")]) + ribbon_defs(PINK))
    body = (f'<g filter="url(#shadow)"><rect x="14" y="40" width="{w - 28}" height="{h - 56}" rx="44" fill="url(#rim)" '
            f'stroke="{PURPLE["dark"]}" stroke-width="8"/></g>'
            f'<rect x="30" y="64" width="420" height="500" rx="30" fill="url(#window)"/>'
            f'<rect x="30" y="64" width="420" height="500" rx="30" fill="none" stroke="{PURPLE["deep"]}" stroke-width="4" '
            f'stroke-dasharray="14 10" stroke-linecap="round" opacity="0.5"/>'
            + ribbon(w / 2, 10, 250, 70, PINK, tail=40, drop=16) + look_eye(w / 2, 45)
            + "".join(f'<path d="{twinkle_path(x, y, r)}" fill="#ffffff" stroke="{GOLD["dark"]}" stroke-width="3" '
                      f'stroke-linejoin="round"/>' for x, y, r in ((40, 60, 20), (440, 560, 18))))
    write(GROUP, "Hint_Card", w, h, body, defs, MAKER)


def level_text_plate():
    """Level_Text_Plate, 540 x 150: the ribbon that carries "Level N" at the top of match play."""
    w, h = 540, 150
    defs = drop_shadow("shadow", 6, 8, 0.32) + ribbon_defs(PURPLE)
    body = (f'<g filter="url(#shadow)">{ribbon(w / 2, 16, 380, 96, PURPLE, tail=70, drop=26)}</g>'
            + "".join(f'<path d="{twinkle_path(x, y, r)}" fill="#ffffff" stroke="{GOLD["dark"]}" stroke-width="3" '
                      f'stroke-linejoin="round"/>' for x, y, r in ((30, 24, 16), (510, 116, 16))))
    write(GROUP, "Level_Text_Plate", w, h, body, defs, MAKER)


def list_panel():
    """Level_List_Panel, drawn at 1740 x 780 and rendered at half that (a soft
    glass panel, shown stretched) behind the scrolling tiles."""
    w, h = 1740, 780
    defs = drop_shadow("shadow", 10, 12, 0.25)
    body = (f'<g filter="url(#shadow)"><rect x="16" y="12" width="{w - 32}" height="{h - 36}" rx="60" fill="#ffffff" '
            f'fill-opacity="0.55" stroke="#ffffff" stroke-width="8"/></g>'
            f'<rect x="40" y="34" width="{w - 80}" height="{h - 80}" rx="44" fill="none" stroke="{PINK["light"]}" '
            f'stroke-width="4" stroke-dasharray="18 12" stroke-linecap="round" opacity="0.8"/>')
    write(GROUP, "Level_List_Panel", w, h, body, defs, MAKER, zoom=0.5)


def background():
    """Bg_Match_Select, 960 x 540 at 90 ppu: a pink salon wall with a
    gallery of framed nail designs at the sides and a calm middle."""
    W, H = 1920, 1080
    hues = {"pink": PINK, "purple": PURPLE, "mint": MINT, "gold": GOLD}
    defs = (decor.bokeh_defs() + decor.twinkle_defs() + decor.bottle_defs("b-", hues)
            + drop_shadow("shadow", 10, 12, 0.3)
            + radial("twinkle-glow", [(0, "#ffffff", 0.7), (1, "#ffffff", 0)])
            + linear("wall", [(0, "#ffeaf3"), (0.6, "#ffcfe3"), (1, "#ffaed0")])
            + radial("glow", [(0, "#ffffff", 0.75), (1, "#ffffff", 0)])
            + (f'<pattern id="stripes" width="140" height="{H}" patternUnits="userSpaceOnUse">'
               f'<rect width="64" height="{H}" fill="#ffffff" opacity="0.26"/></pattern>\n')
            + linear("floor", [(0, "#fdf2f7"), (0.25, "#ffd6e8"), (1, "#f3a6c8")]))
    body = (f'<rect width="{W}" height="{H}" fill="url(#wall)"/><rect width="{W}" height="{H}" fill="url(#stripes)"/>'
            f'<ellipse cx="960" cy="520" rx="900" ry="540" fill="url(#glow)"/>'
            + decor.bokeh(17, 30, W, H, 16, 56, keep_out=(960, 540, 700, 380), opacity=(0.3, 0.7))
            + f'<g filter="url(#shadow)"><rect x="-40" y="960" width="2000" height="160" rx="30" fill="url(#floor)" '
              f'stroke="#d9689e" stroke-width="8"/></g>'
            + decor.bottle("b-", "pink", PINK, 40, 780, 0.62, -8, "shadow")
            + decor.bottle("b-", "purple", PURPLE, 150, 820, 0.5, 6, "shadow")
            + decor.bottle("b-", "mint", MINT, 1760, 790, 0.6, 8, "shadow")
            + decor.bottle("b-", "gold", GOLD, 1660, 830, 0.48, -6, "shadow")
            + decor.twinkles([(120, 120, 36), (1800, 110, 40), (300, 80, 20), (1600, 70, 22), (960, 40, 22)],
                             glow="twinkle-glow"))
    folder = os.path.join(ART, GROUP)
    with open(os.path.join(folder, "Bg_Match_Select.svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="960" height="540" viewBox="0 0 {W} {H}">\n'
                f'<!-- Made by tools/art/{MAKER}; change it there and run it again. -->\n'
                f'<defs>\n{defs}</defs>\n{body}\n</svg>\n')
    sprite_settings.update({"Bg_Match_Select": {"ppu": 90}})


def main():
    level_tile()
    caption_plate()
    check_badge()
    judgement_miss()
    star_counter()
    hint_card()
    level_text_plate()
    list_panel()
    background()


if __name__ == "__main__":
    main()
